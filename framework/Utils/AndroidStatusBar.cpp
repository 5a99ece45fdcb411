/*
 * Turns a wanted status bar state, colour and dimming into Android window flags and a system UI
 * visibility. The values live in a service of the current engine, and the first access applies
 * them. Setters ignore an unchanged value, store a new one and then rebuild the flags from all
 * values together. Changes reach the window on Android's UI thread; on other platforms they are
 * only remembered.
 */
#include "framework/Utils/AndroidStatusBar.h"

#include "engine/Android/HostActivity.h"
#include "engine/Engine.h"
#include "engine/Platform/Application.h"

#include <functional>

namespace QuenFramework::Utils {

// Actions sent to the UI thread refer to this object, so it must outlive them.
struct AndroidStatusBar::Values {
    int32_t systemUiVisibilityValue = 0;  // last visibility handed to Android
    int32_t flagsValue = 0;               // last window flags handed to Android
    States _statusBarState = States::Unknown;
    uint32_t _statusBarColor = DEFAULT_BACKGROUND_COLOR;
    // Set by the visible states and only read by Hidden, so hiding remembers which kind of bar was
    // shown before.
    bool _isStatusBarTranslucent = false;
    bool _dimmed = false;
    bool applied = false;  // the first use has applied state and colour
};

namespace {

// With every bit in the mask, SetFlags replaces the whole flag word: bits missing from the new
// value are cleared, also those set elsewhere.
constexpr int32_t AllFlags = static_cast<int32_t>(0xFFFFFFFFu);

void RunOnAndroidUiThread(std::function<void(TesselEngine::Android::Window&)> action) {
    // Tested before the activity is asked for, so other platforms never touch it.
    if (TesselEngine::Application::Platform() != TesselEngine::RuntimePlatform::Android) return;
    auto& activity = TesselEngine::Android::HostActivity::Instance();
    activity.RunOnUiThread([&activity, action = std::move(action)] { action(activity.GetWindow()); });
}

} // namespace

AndroidStatusBar::Values& AndroidStatusBar::Current() {
    Values& values = TesselEngine::Engine::Current().Service<Values>();
    if (!values.applied) {
        // Set before applying, because the colour action calls Current() again. Android runs an
        // action at once when already on the UI thread, and the call would then recurse without
        // end.
        values.applied = true;
        // With the initial values the flags come to 0, equal to flagsValue, so no SetFlags is
        // sent; the colour is sent regardless.
        ApplyUIFlag(values);
        ApplyColor();
    }
    return values;
}

AndroidStatusBar::States AndroidStatusBar::statusBarState() { return Current()._statusBarState; }

void AndroidStatusBar::SetStatusBarState(States value) {
    Values& values = Current();
    if (values._statusBarState == value) return;
    values._statusBarState = value;
    ApplyUIFlag(values);
}

bool AndroidStatusBar::dimmed() { return Current()._dimmed; }

void AndroidStatusBar::SetDimmed(bool value) {
    Values& values = Current();
    if (values._dimmed == value) return;
    values._dimmed = value;
    ApplyUIFlag(values);
}

uint32_t AndroidStatusBar::statusBarColor() { return Current()._statusBarColor; }

void AndroidStatusBar::SetStatusBarColor(uint32_t value) {
    Values& values = Current();
    if (values._statusBarColor == value) return;
    values._statusBarColor = value;
    ApplyColor();
    // The flags depend on the colour too: leaving or returning to the default switches the flag
    // for drawing bar backgrounds.
    ApplyUIFlag(values);
}

void AndroidStatusBar::ApplyUIFlag(Values& values) {
    // Both words are built from nothing on each call, so no bit of the previous state lingers.
    // Android honours a status bar colour only with this flag.
    int32_t flags = values._statusBarColor != DEFAULT_BACKGROUND_COLOR ? WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS : 0;
    int32_t visibility = values._dimmed ? VIEW_SYSTEM_UI_FLAG_LOW_PROFILE : VIEW_SYSTEM_UI_FLAG_VISIBLE;
    switch (values._statusBarState) {
    case States::Visible:
        flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN;
        values._isStatusBarTranslucent = false;
        break;
    case States::VisibleOverContent:
        flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN;
        visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN;
        values._isStatusBarTranslucent = false;
        break;
    case States::TranslucentOverContent:
        flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN | WINDOW_FLAG_TRANSLUCENT_STATUS;
        visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN;
        values._isStatusBarTranslucent = true;
        break;
    case States::Hidden:
        flags |= WINDOW_FLAG_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN;
        // Going from TranslucentOverContent to Hidden keeps the translucent flag; going from
        // Visible to Hidden does not set it.
        if (values._isStatusBarTranslucent) flags |= WINDOW_FLAG_TRANSLUCENT_STATUS;
        break;
    case States::Unknown: break;
    }
    if (flags != values.flagsValue) {
        // Stored before sending, because the action reads the field when it runs. Changing only
        // dimmed leaves the flags equal and sends just the visibility.
        values.flagsValue = flags;
        RunOnAndroidUiThread([&values](auto& window) { window.SetFlags(values.flagsValue, AllFlags); });
    }
    if (visibility != values.systemUiVisibilityValue) {
        values.systemUiVisibilityValue = visibility;
        RunOnAndroidUiThread([&values](auto& window) { window.GetDecorView().SetSystemUiVisibility(values.systemUiVisibilityValue); });
    }
}

void AndroidStatusBar::ApplyColor() {
    // The colour is read when the action runs. The cast keeps the bits, as Android takes colours
    // as signed integers: 0xFF000000 becomes -16777216.
    RunOnAndroidUiThread([](auto& window) { window.SetStatusBarColor(static_cast<int32_t>(Current()._statusBarColor)); });
}

} // namespace QuenFramework::Utils
