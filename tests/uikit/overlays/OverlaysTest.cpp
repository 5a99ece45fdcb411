// The loading overlay, the toast and the debug views on a real engine: touches through the
// event system, labels read from the immediate-mode pass, the ping against the loopback address.
#include "engine/Debug/Console.h"
#include "engine/Debug/GUI.h"
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Ping.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "uikit/adapt/CanvasAdapt.h"
#include "engine/UI/Image.h"
#include "framework/Scenes/SceneDebugViews.h"
#include "framework/Utils/EnvUtils.h"
#include "uikit/UIKitComponents.h"
#include "uikit/overlays/DebugViews.h"
#include "uikit/overlays/LoadUI.h"
#include "uikit/overlays/ToastAnimUI.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <string>

using namespace TesselEngine;
using QuenFrameWrok::UI::LoadUI::Load;
using namespace QuenFramework::UI::Debug;

namespace {

int CountLines(const std::string& text) {
    int count = 0;
    for (const auto& line : Console::Lines()) count += line.text == text ? 1 : 0;
    return count;
}

struct Screen {
    Engine engine;
    int clicks = 0;
    Screen() {
        QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* button = GameObject::Create("Button");
        button->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
        button->transform()->SetParent(canvas->transform(), false);
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick().AddListener([this] { ++clicks; });
        engine.Step();
    }
    void Tap() {
        InputScript::Tap({540, 960});
        engine.RunFrames(2);
    }
};

} // namespace

// Shown, the overlay takes every touch; one Hidden after two Shows hides it and touches pass.
TEST(Load, BlocksTouchesWhileShownAndOneHiddenHidesIt) {
    Screen screen;
    Load::Show();
    Load::Show();
    ASSERT_NE(Load::loadUI(), nullptr);
    EXPECT_EQ(Load::loadUI()->gameObject()->name(), "[ LOAD UI ]");
    screen.Tap();
    EXPECT_EQ(screen.clicks, 0);
    Load::Hidden();
    EXPECT_EQ(Load::loadUI()->GetComponent<CanvasGroup>()->alpha(), 0);
    screen.Tap();
    EXPECT_EQ(screen.clicks, 1);
}

// The overlay goes with its scene; hiding it afterwards only logs.
TEST(Load, HiddenAfterItsSceneWentLogs) {
    Screen screen;
    Load::Show();
    Object::Destroy(Load::loadUI()->gameObject());
    screen.engine.Step();
    Console::Clear();
    Load::Hidden();
    EXPECT_EQ(CountLines("The Load screen you turned off does not exist."), 1);
}

// On a phone the toast keeps its canvas settings; ShowAnim(false) without a toast makes one and
// destroys it at once.
TEST(ToastAnim, PhoneKeepsItsCanvasAndDismissDestroys) {
    Screen screen;
    ToastAnimUI::ToastAnim::ShowAnim(true);
    auto* toast = ToastAnimUI::ToastAnim::toastAnim();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponent<CanvasScaler>()->referenceResolution(), (Vector2{1080, 1920}));
    ToastAnimUI::ToastAnim::ShowAnim(false);
    screen.engine.Step();
    EXPECT_EQ(ToastAnimUI::ToastAnim::toastAnim(), nullptr);
    ToastAnimUI::ToastAnim::ShowAnim(false);
    screen.engine.Step();
    EXPECT_EQ(ToastAnimUI::ToastAnim::toastAnim(), nullptr);
}

// On a tablet the toast takes the tablet canvas (diagonal of at least 7 inches).
TEST(ToastAnim, TabletTakesTheTabletCanvas) {
    LaunchSettings tablet;
    tablet.screenWidth = 1620;
    tablet.screenHeight = 2160;
    tablet.dpi = 200;
    Engine engine(tablet);
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    ToastAnimUI::ToastAnim::ShowAnim(true);
    auto* toast = ToastAnimUI::ToastAnim::toastAnim();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponent<CanvasScaler>()->referenceResolution(), (Vector2{1620, 2160}));
    EXPECT_EQ(toast->GetComponent<ScreenAdapt::CanvasAdapt>()->LandscapeConfig->referenceResolution, (Vector2{2160, 1620}));
}

// The frame rate shows 0.00 in red during the first second, then the frames per real second in
// the colour of its band; the memory view lists its six figures once a second has passed.
TEST(DebugViews, FrameRateAndMemoryLabels) {
    Engine engine;
    GameObject* host = GameObject::Create("__Controller");
    auto* fps = host->AddComponent<FPSView>();
    host->AddComponent<MemoryView>();
    EXPECT_EQ(Application::targetFrameRate(), 100);
    engine.Step();
    const auto& items = GUISystem::Current().items();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().text, "0.00");
    EXPECT_EQ(items.front().style.textColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(items.front().position, (Rect{40, 50, 100, 100}));

    // Frames of 0.03 s cross the one-second interval at 1.02 s, clear of a rounding tie at the
    // boundary (the real clock since start carries the time before the engine began). The frame
    // of Start counts too: 35 frames over 1.02 s.
    engine.RunFor(1.2, 0.03);
    EXPECT_NEAR(fps->fps(), 35 / 1.02, 0.01);
    EXPECT_EQ(GUISystem::Current().items().front().style.textColor, (Color{1, 1, 0, 1}));
    const std::string memory = GUISystem::Current().LabelStartingWith("MemoryAllocated:");
    for (const char* figure : {"MemoryAllocated:", "\r\nMemoryReserved:", "\r\nMemoryUnusedReserved:", "\r\nUsedHeapSize:", "\r\nManagedHeapSize:",
                               "\r\nManagedUsedSize:"}) {
        EXPECT_NE(memory.find(figure), std::string::npos) << figure;
    }
    EXPECT_EQ(memory.substr(memory.size() - 2), "MB");
}

// With the show-frame-rate switch on, a scene's controller object gets both views when it
// starts; off, it gets none.
TEST(DebugViews, SwitchGivesTheControllerItsViews) {
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    GameObject* off = GameObject::Create("__Controller");
    QuenFramework::Scenes::SceneDebugViews::AddTo(*off);
    EXPECT_EQ(off->GetComponent<FPSView>(), nullptr);
    QuenFramework::Utils::EnvUtils::IsShowFps = true;
    GameObject* on = GameObject::Create("__Controller");
    QuenFramework::Scenes::SceneDebugViews::AddTo(*on);
    QuenFramework::Utils::EnvUtils::IsShowFps = false;
    EXPECT_NE(on->GetComponent<FPSView>(), nullptr);
    EXPECT_NE(on->GetComponent<MemoryView>(), nullptr);
}

// The ping view pings only its address; without one it never pings and shows 0ms. Against the
// loopback address the echo comes back (or, where the system allows no ICMP socket, reports -1)
// without the frame ever waiting for it.
TEST(DebugViews, PingViewShowsTheRoundTripOfItsAddress) {
    Engine engine;
    auto* silent = GameObject::Create("silent")->AddComponent<PingView>();
    auto* view = GameObject::Create("ping")->AddComponent<PingView>();
    view->IP = "127.0.0.1";
    // Not a plain IPv4 literal: the ping is refused at once with -1, which the view must show.
    auto* named = GameObject::Create("named")->AddComponent<PingView>();
    named->IP = "localhost";
    engine.Step();
    EXPECT_EQ(GUISystem::Current().LabelStartingWith("0"), "0ms");
    EXPECT_FALSE(silent->pinging());
    ASSERT_TRUE(QuenTest::StepUntil(engine, [&] { return !view->pinging(); }));
    // A ping of the test's own tells what this machine allows: where loopback echoes come back
    // the view holds a round trip, where no ICMP socket may be opened it holds -1, never the 0
    // it started with.
    Ping probe("127.0.0.1");
    ASSERT_TRUE(QuenTest::WaitUntil([&] { return probe.isDone(); }));
    if (probe.time() >= 0) {
        EXPECT_GE(view->delayTime(), 0);
    } else {
        EXPECT_EQ(view->delayTime(), -1);
    }
    EXPECT_FALSE(named->pinging());
    EXPECT_EQ(named->delayTime(), -1);
    engine.Step();
    EXPECT_EQ(GUISystem::Current().LabelStartingWith("-"), "-1ms");
    const std::string shown = GUISystem::Current().items().back().text;
    EXPECT_EQ(shown.substr(shown.size() - 2), "ms");
}

// The debug panel's Close button hides what lies under it, Open shows it again: taps at the
// buttons' screen points (the GUI counts from the top left).
TEST(DebugViews, TestPanelHidesAndShowsItsChildren) {
    Engine engine;
    GameObject* panel = GameObject::Create("panel");
    panel->AddComponent<TestFPS>();
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(panel->transform(), false);
    engine.Step();
    InputScript::Tap({250, 1920 - 50});
    engine.RunFrames(2);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    InputScript::Tap({250, 1920 - 150});
    engine.RunFrames(2);
    EXPECT_TRUE(child->activeSelf());
}
