/*
 * Each setter first checks that a UI-thread runnable is executing, then stores the value and
 * appends the call to one list. The window owns that list and its view writes to it by reference,
 * so calls on both keep their common order.
 */
#include "engine/Android/Window.h"

#include "engine/Android/UiThread.h"

#include <stdexcept>

namespace TesselEngine::Android {

namespace {

void RequireUiThread() {
    if (!UiThread::Current().IsCurrent()) {
        throw std::logic_error("Only the original thread that created a view hierarchy can touch its views.");
    }
}

} // namespace

void View::SetSystemUiVisibility(int32_t visibility) {
    RequireUiThread();
    _systemUiVisibility = visibility;
    _calls.push_back({"setSystemUiVisibility", visibility, 0});
}

void Window::SetFlags(int32_t flags, int32_t mask) {
    RequireUiThread();
    // Computed unsigned, bit by bit. With _flags 1100, mask 0110 and flags 0010 in binary, 1000 is
    // kept, 0010 is taken, and the result is 1010. The record below holds the raw arguments, not
    // this result.
    _flags = static_cast<int32_t>((static_cast<uint32_t>(_flags) & ~static_cast<uint32_t>(mask)) |
                                  (static_cast<uint32_t>(flags) & static_cast<uint32_t>(mask)));
    _calls.push_back({"setFlags", flags, mask});
}

void Window::SetStatusBarColor(int32_t color) {
    RequireUiThread();
    _statusBarColor = color;
    _calls.push_back({"setStatusBarColor", color, 0});
}

} // namespace TesselEngine::Android
