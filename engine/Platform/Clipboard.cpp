/*
 * Keeps one text for the whole process behind a mutex; readers get a copy, so a later SetText
 * cannot change what they hold.
 */
#include "engine/Platform/Clipboard.h"

#include <mutex>

namespace TesselEngine {

namespace {

struct ClipboardState {
    std::mutex mutex;
    std::string text;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

} // namespace

std::string Clipboard::Text() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.text;
}

void Clipboard::SetText(std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.text = std::move(text);
}

} // namespace TesselEngine
