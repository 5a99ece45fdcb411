// The status bar on the engine's Android runtime: what reaches the window, on its UI thread,
// for each state, the dimmed look and the colour; and only changes are handed on.
#include "framework/Utils/AndroidStatusBar.h"

#include "engine/Android/HostActivity.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace TesselEngine;
using QuenFramework::Utils::AndroidStatusBar;
using States = AndroidStatusBar::States;
using Calls = std::vector<Android::WindowCall>;

namespace {

// Android colours are ARGB in a signed 32-bit int, so opaque black is the bit pattern FF000000,
// which is -16777216 as a number. The cast keeps the bits and lets the constant compare equal to
// what the window recorded.
constexpr int32_t OpaqueBlack = static_cast<int32_t>(0xFF000000u);

// Asks the activity on each call and keeps no reference, because the window belongs to the runtime
// of the current Engine. A test therefore builds its Engine before it reads the window.
Android::Window& Window() { return Android::HostActivity::Instance().GetWindow(); }

} // namespace

TEST(AndroidStatusBar, FirstUseHandsTheColourAndATransparentColourSetsTheBarBackgroundFlag) {
    Engine engine;
    // This read is the only use of the class before the step, and it alone makes the default
    // colour reach the window. Taking it out would leave the call list below empty.
    EXPECT_EQ(AndroidStatusBar::statusBarColor(), AndroidStatusBar::DEFAULT_BACKGROUND_COLOR);
    EXPECT_TRUE(Window().Calls().empty()) << "handed to the UI thread, which runs after the frame";
    engine.Step();
    EXPECT_EQ(Window().Calls(), (Calls{{"setStatusBarColor", OpaqueBlack, 0}}));

    // The second call repeats the value and adds nothing: after the step there is one more colour
    // call and one setFlags. In that setFlags, INT_MIN is bit 31 alone and the mask -1 has every
    // bit set.
    AndroidStatusBar::SetStatusBarColor(0);
    AndroidStatusBar::SetStatusBarColor(0);
    engine.Step();
    // The full mask clears every other window flag; the visibility is left alone.
    EXPECT_EQ(Window().Calls(), (Calls{{"setStatusBarColor", OpaqueBlack, 0}, {"setStatusBarColor", 0, 0}, {"setFlags", INT_MIN, -1}}));
    EXPECT_EQ(Window().Flags(), INT_MIN);
    EXPECT_EQ(Window().GetDecorView().GetSystemUiVisibility(), 0);
}

TEST(AndroidStatusBar, StatesSetWindowFlagsAndVisibility) {
    struct Case {
        const char* name;
        // Held as a callable so that building the table runs no setter. The setters have to run
        // against the Engine that the loop creates for the row.
        std::function<void()> set;
        int32_t flags;
        int32_t visibility;
    };
    // The expected numbers are sums of bits. 0x900 is 0x800 + 0x100, translucent adds 0x4000000 to
    // that, and hidden is 0x400 + 0x100. Visibility is separate: 1024 comes with the two states
    // over content, 1 with dimming, and both together give 1025.
    const Case cases[] = {
        {"visible", [] { AndroidStatusBar::SetStatusBarState(States::Visible); }, 0x800, 0},
        {"visible over content", [] { AndroidStatusBar::SetStatusBarState(States::VisibleOverContent); }, 0x900, 1024},
        {"translucent over content", [] { AndroidStatusBar::SetStatusBarState(States::TranslucentOverContent); }, 0x4000900, 1024},
        {"hidden", [] { AndroidStatusBar::SetStatusBarState(States::Hidden); }, 0x500, 0},
        {"hidden after translucent keeps the translucent flag",
         [] {
             // Both states are set before the one step, yet the result depends on the path taken:
             // Hidden alone gives 0x500, but coming from translucent the bit 0x4000000 stays,
             // giving 0x4000500.
             AndroidStatusBar::SetStatusBarState(States::TranslucentOverContent);
             AndroidStatusBar::SetStatusBarState(States::Hidden);
         },
         0x4000500, 0},
        {"hidden after translucent and visible drops it",
         [] {
             AndroidStatusBar::SetStatusBarState(States::TranslucentOverContent);
             // Visible in between clears the translucent bit, so Hidden ends at the plain 0x500
             // again.
             AndroidStatusBar::SetStatusBarState(States::Visible);
             AndroidStatusBar::SetStatusBarState(States::Hidden);
         },
         0x500, 0},
        {"dimmed", [] { AndroidStatusBar::SetDimmed(true); }, 0, 1},
        {"dimmed, over content, coloured",
         [] {
             // The three settings combine without overwriting each other: 0x80000000 from the
             // colour joins 0x900 from the state, and the dimmed bit joins 1024 in the visibility.
             AndroidStatusBar::SetDimmed(true);
             AndroidStatusBar::SetStatusBarState(States::VisibleOverContent);
             AndroidStatusBar::SetStatusBarColor(0x80FF0000u);
         },
         static_cast<int32_t>(0x80000900u), 1025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;  // each engine's Android runtime starts afresh
        c.set();
        // The setters only queue work for the UI thread, so the window shows the new values after
        // this step and not before it.
        engine.Step();
        EXPECT_EQ(Window().Flags(), c.flags);
        EXPECT_EQ(Window().GetDecorView().GetSystemUiVisibility(), c.visibility);
    }
}

TEST(AndroidStatusBar, OnlyChangesAreHandedOnAndHandOffsReadTheLatestValues) {
    Engine engine;
    AndroidStatusBar::SetStatusBarState(States::Visible);
    engine.Step();
    // Counted after the first state has been applied, since first use also hands on the default
    // colour. The checks below then look only at calls made from here on.
    const size_t before = Window().Calls().size();
    AndroidStatusBar::SetStatusBarState(States::Visible);
    AndroidStatusBar::SetDimmed(false);
    engine.Step();
    EXPECT_EQ(Window().Calls().size(), before) << "same values: nothing handed on";

    // Each colour differs from the one before, so each queues its own hand-off. A hand-off reads
    // the stored colour when it runs, not when it was queued, so both send 0x55667788 and
    // 0x11223344 never reaches the window.
    AndroidStatusBar::SetStatusBarColor(0x11223344u);
    AndroidStatusBar::SetStatusBarColor(0x55667788u);
    engine.Step();
    const Calls& calls = Window().Calls();
    // An assertion that ends the test, because the lines below index up to before + 2.
    ASSERT_EQ(calls.size(), before + 3);  // two colours, one flag change
    EXPECT_EQ(calls[before], (Android::WindowCall{"setStatusBarColor", 0x55667788, 0}));
    // The flag word is 0x80000000 for the colour plus 0x800 kept from Visible. It sits between the
    // two colour calls because the first colour raises it, and the second finds it already set.
    EXPECT_EQ(calls[before + 1], (Android::WindowCall{"setFlags", static_cast<int32_t>(0x80000800u), -1}));
    EXPECT_EQ(calls[before + 2], (Android::WindowCall{"setStatusBarColor", 0x55667788, 0}));
}

TEST(AndroidStatusBar, OffAndroidKeepsValuesAndHandsNothingOn) {
    LaunchSettings settings;
    settings.platform = RuntimePlatform::IPhonePlayer;
    Engine engine(settings);
    AndroidStatusBar::SetStatusBarState(States::Hidden);
    AndroidStatusBar::SetStatusBarColor(0);
    engine.Step();
    // The getters answer from the values the class stores, so they work on a platform that has no
    // Android window to ask.
    EXPECT_EQ(AndroidStatusBar::statusBarState(), States::Hidden);
    EXPECT_EQ(AndroidStatusBar::statusBarColor(), 0u);
}
