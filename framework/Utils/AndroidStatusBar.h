// The Android status bar: its state (visible, over the content, translucent, hidden), a dimmed
// look and its colour, handed to the host activity's window on the Android UI thread. A change
// is handed on only when the resulting window flags or system-UI visibility differ from the
// last ones handed; the colour is handed on every change. The hand-offs read the stored values
// when the UI thread runs them, so two quick changes may both apply the latest value.
//
//   AndroidStatusBar::SetStatusBarColor(0);   // transparent, drawn behind by the screen
//
// The values live as long as the engine's Android runtime (one set per engine); on their
// first use the state and then the colour are applied. Main thread only. Off Android the
// values are kept and nothing is handed on.
#pragma once

#include <cstdint>

namespace QuenFramework::Utils {

class AndroidStatusBar final {
public:
    enum class States { Unknown = 0, Visible = 1, VisibleOverContent = 2, TranslucentOverContent = 3, Hidden = 4 };

    static constexpr uint32_t DEFAULT_BACKGROUND_COLOR = 0xFF000000;  // opaque black

    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_VISIBLE = 0;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_LOW_PROFILE = 1;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_FULLSCREEN = 4;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE = 2048;
    static constexpr int32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;

    static constexpr int32_t WINDOW_FLAG_FULLSCREEN = 0x400;
    static constexpr int32_t WINDOW_FLAG_FORCE_NOT_FULLSCREEN = 0x800;
    static constexpr int32_t WINDOW_FLAG_LAYOUT_IN_SCREEN = 0x100;
    static constexpr int32_t WINDOW_FLAG_TRANSLUCENT_STATUS = 0x4000000;
    static constexpr int32_t WINDOW_FLAG_TRANSLUCENT_NAVIGATION = 0x8000000;
    static constexpr int32_t WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS = static_cast<int32_t>(0x80000000u);

    [[nodiscard]] static States statusBarState();
    static void SetStatusBarState(States value);
    [[nodiscard]] static bool dimmed();
    static void SetDimmed(bool value);
    // ARGB
    [[nodiscard]] static uint32_t statusBarColor();
    static void SetStatusBarColor(uint32_t value);

private:
    struct Values;
    [[nodiscard]] static Values& Current();
    static void ApplyUIFlag(Values& values);
    static void ApplyColor();
};

} // namespace QuenFramework::Utils
