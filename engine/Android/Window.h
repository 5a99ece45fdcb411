// The host activity's window and its decor view, as far as the module changes them: window
// flags, system-UI visibility and the status-bar colour. Views belong to the UI thread: a call
// from anywhere else throws, as Android does. Every call is recorded for tests to read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TesselEngine::Android {

struct WindowCall {
    std::string method;  // "setFlags", "setSystemUiVisibility", "setStatusBarColor"
    int32_t value = 0;
    int32_t mask = 0;    // setFlags only
    friend bool operator==(const WindowCall&, const WindowCall&) = default;
};

class View final {
public:
    explicit View(std::vector<WindowCall>& calls) : _calls(calls) {}
    void SetSystemUiVisibility(int32_t visibility);
    [[nodiscard]] int32_t GetSystemUiVisibility() const { return _systemUiVisibility; }

private:
    std::vector<WindowCall>& _calls;
    int32_t _systemUiVisibility = 0;
};

class Window final {
public:
    Window() : _decorView(_calls) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The flags under mask take their values from flags; the others stay.
    void SetFlags(int32_t flags, int32_t mask);
    void SetStatusBarColor(int32_t color);
    [[nodiscard]] View& GetDecorView() { return _decorView; }

    [[nodiscard]] int32_t Flags() const { return _flags; }
    [[nodiscard]] int32_t StatusBarColor() const { return _statusBarColor; }
    [[nodiscard]] const std::vector<WindowCall>& Calls() const { return _calls; }

private:
    std::vector<WindowCall> _calls;
    View _decorView;
    int32_t _flags = 0;
    int32_t _statusBarColor = 0;
};

} // namespace TesselEngine::Android
