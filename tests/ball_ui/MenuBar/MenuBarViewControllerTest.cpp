// The room's menu bar by taps: folding the bar, help and settings, the switch-room cool-down and
// the switch, the exit with and without an undrunk wine, and turning the screen.
#include "tests/ball_ui/support/BallHudFixture.h"

#include "ball/ui/AlertView/AlertView.h"
#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"
#include "ball/ui/Setting/SettingViewController.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerController.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "engine/UI/Screen.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/Format.h"
#include "tools/web_peer/CharacterServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::LocalizedString;
using QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController;
using QuenFramework::Scenes::MaskedBall::Instructions::MaskedBallInstructionsViewController;
using QuenFramework::Scenes::MaskedBall::Setting::SettingViewController;
using ::Modules::MaskedBall::MaskedBallViewController;

// Builds the full texture path from a bare name, in the form that MaskOf's results are compared
// with.
std::string Texture(const char* name) { return QuenGame::PathUtils::MaskedBallTexture(name); }

// Records the bool payloads of OnSetMenuBarHidden in the order they arrive. It listens from
// construction to destruction, so a test creates it before the first tap it wants to see.
class MenuEvents final : public QuenFramework::Core::IEventMessageHandler {
public:
    MenuEvents() { App::Current().EventBus()->Register(Events::OnSetMenuBarHidden, this); }
    ~MenuEvents() override {
        // The bus may be null by the time the listener is destroyed, and then there is nothing to
        // unregister from.
        if (auto* bus = App::Current().EventBus()) bus->Unregister(this);
    }
    // The bus is given this object's address. A copy would never have been registered, yet its
    // destructor would still unregister.
    MenuEvents(const MenuEvents&) = delete;
    MenuEvents& operator=(const MenuEvents&) = delete;
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        // The pointer form of any_cast gives null for another type instead of throwing, so
        // payloads that are not bool are skipped. Despite the event's name, true means that the
        // bar is shown.
        if (const auto* shown = std::any_cast<bool>(&message.Data)) Shown.push_back(*shown);
    }
    std::vector<bool> Shown;
};

class MenuBarTest : public BallHudTest {
protected:
    // Without an alert on top this returns a marker text, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string AlertText() {
        auto* alert = Top<AlertViewController>();
        return alert != nullptr && alert->View()->Text() != nullptr ? alert->View()->Text()->text() : std::string("(no alert)");
    }
    // The menu button toggles, so it is tapped only while the bar is folded. A tap on an open bar
    // would close it.
    void OpenMenu() {
        if (!MenuShown()) TapMenu("MenuBarBtn");
    }
};

TEST_F(MenuBarTest, TheMenuButtonFoldsTheBarOutAndInAndSaysSo) {
    ASSERT_TRUE(OpenRoomWithMenu());
    MenuEvents events;
    EXPECT_FALSE(MenuShown());
    TapMenu("MenuBarBtn");
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(MaskOf("MenuBarBtn"), Texture("mask_ball_menubarui_menubarbtn_enter"));
    TapMenu("MenuBarBtn");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(MaskOf("MenuBarBtn"), Texture("mask_ball_menubarui_menubarbtn"));
    // Two taps give exactly two notices, true for folding out and then false for folding in.
    EXPECT_EQ(events.Shown, (std::vector<bool>{true, false}));
}

TEST_F(MenuBarTest, HelpAndSettingsFoldTheBarAndOpenTheirPopups) {
    ASSERT_TRUE(OpenRoomWithMenu());
    struct Case {
        const char* button;
        std::function<bool()> opened;
    };
    const Case cases[] = {{"HelpBtn", [] { return Top<MaskedBallInstructionsViewController>() != nullptr; }},
                          {"SettingBtn", [] { return Top<SettingViewController>() != nullptr; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The button tapped in the previous round folded the bar, so each round has to open it
        // again.
        OpenMenu();
        TapMenu(c.button);
        EXPECT_TRUE(c.opened());
        EXPECT_FALSE(MenuShown());
        // The popup is closed through the general screen type because its class differs from row
        // to row. The root must be on top again before the next round can tap the menu.
        Top<QuenFramework::Scenes::UI::SceneViewController>()->Close();
        engine->Step(0);
        ASSERT_NE(Top<MaskedBallViewController>(), nullptr);
    }
}

TEST_F(MenuBarTest, TheRoomMaySwitchOnlyAfterTheCoolDownWhichRestartsAfterASwitch) {
    ASSERT_TRUE(OpenRoomWithMenu());
    OpenMenu();
    TapMenu("CutSceneBtn");
    EXPECT_NE(Top<MaskedBallViewController>(), nullptr) << "a tap during the cool-down does nothing";

    // The cool-down lasts 30 seconds: one second until 29S and 29 more until 0S. The margins allow
    // for the size of the time steps.
    EXPECT_NEAR(SecondsUntil([] { return MenuText("TimerText") == "29S"; }), 1.0, 0.051);
    EXPECT_TRUE(Widget("MenuBarUI", "TimerImage")->activeSelf());
    EXPECT_NEAR(SecondsUntil([] { return MenuText("TimerText") == "0S"; }), 29.0, 0.06);
    EXPECT_FALSE(Widget("MenuBarUI", "TimerImage")->activeSelf());

    TapMenu("CutSceneBtn");
    EXPECT_EQ(AlertText(), LocalizedString::Get("masked_ball_change_scene_tips"));
    EXPECT_EQ(MaskOf("CutSceneBtn"), Texture("mask_ball_menubarui_cutscenebtn_enter"));
    TapOn(Top<AlertViewController>()->View()->CancelButton());
    EXPECT_NE(Top<MaskedBallViewController>(), nullptr);
    EXPECT_EQ(MaskOf("CutSceneBtn"), Texture("mask_ball_menubarui_cutscenebtn"));
    // Cancelling leaves the bar open, so the button can be tapped again below without OpenMenu.
    EXPECT_TRUE(MenuShown());

    // Joins are counted from here, so that one sent earlier is not mistaken for the switch's own.
    // A switch is an exit followed by a new join, with the app still running.
    const size_t joins = Requests("joinMaskedBall").size();
    TapMenu("CutSceneBtn");
    TapOn(Top<AlertViewController>()->View()->ConfirmButton());
    EXPECT_NE(Top<MaskedBallViewController>(), nullptr);
    EXPECT_EQ(MaskOf("CutSceneBtn"), Texture("mask_ball_menubarui_cutscenebtn"));
    // Confirming folds the bar, unlike cancelling, which is why OpenMenu is needed before the last
    // tap.
    EXPECT_FALSE(MenuShown());
    ASSERT_TRUE(WaitForRequests("exitMaskedBall", 1));
    ASSERT_TRUE(WaitForRequests("joinMaskedBall", joins + 1));
    // Reaching 29S after one second shows that the count began again at 30 and did not stay at 0S.
    EXPECT_NEAR(SecondsUntil([] { return MenuText("TimerText") == "29S"; }), 1.0, 0.051);
    OpenMenu();
    TapMenu("CutSceneBtn");
    EXPECT_NE(Top<MaskedBallViewController>(), nullptr) << "the cool-down runs again";
}

TEST_F(MenuBarTest, ExitAsksFirstAndLeavesOnlyOnConfirm) {
    ASSERT_TRUE(OpenRoomWithMenu());
    OpenMenu();
    TapMenu("QuitBtn");
    EXPECT_EQ(AlertText(), LocalizedString::Get("masked_ball_exit_tips"));
    EXPECT_EQ(MaskOf("QuitBtn"), Texture("mask_ball_menubarui_quitbtn_enter"));
    TapOn(Top<AlertViewController>()->View()->CancelButton());
    EXPECT_NE(Top<MaskedBallViewController>(), nullptr);
    EXPECT_EQ(MaskOf("QuitBtn"), Texture("mask_ball_menubarui_quitbtn"));
    // The host has seen no exit request so far, so the single one counted at the end belongs to
    // the confirm.
    EXPECT_TRUE(Requests("exitMaskedBall").empty());

    TapMenu("QuitBtn");
    TapOn(Top<AlertViewController>()->View()->ConfirmButton());
    EXPECT_TRUE(UnloadedInTime());
    EXPECT_EQ(Requests("exitMaskedBall").size(), 1u);
}

TEST_F(MenuBarTest, AnUndrunkWineIsNamedOnExitAndSwitchAndTheButtonsKeepTheirPictures) {
    ASSERT_TRUE(OpenRoomWithMenu());
    constexpr int32_t Mojito = 2;
    ASSERT_TRUE(StepUntil([] { return MaskedBallConfigManager::Get().TryGetWineWebConfig(Mojito) != nullptr; }));
    // The wine is bought by a real request here, so the count rises only once the answer has been
    // handled. The wait below also fills in the own player's controller.
    QuenFramework::API::CppRequest::MaskedBallCppRequest::BuyMaskedBallWine(Mojito, Master, 24);
    PlayerController* own = nullptr;
    ASSERT_TRUE(StepUntil([&] { return MaskedBallManager::Get().TryGetGameObjectWithMaskID(Master, own) && own->Info()->WineCnt > 0; }));
    const std::string name = MaskedBallConfigManager::Get().TryGetWineWebConfig(Mojito)->WineName.value_or("");
    // An empty name would let the comparisons below pass without showing that the wine is named.
    ASSERT_FALSE(name.empty());

    OpenMenu();
    TapMenu("QuitBtn");
    EXPECT_EQ(AlertText(), QuenFramework::Utils::Format(LocalizedString::Get("masked_ball_wine_not_drink_on_exit"), name));
    // The pressed picture belongs to the plain question. When the question names a wine, the
    // button does not take it.
    EXPECT_NE(MaskOf("QuitBtn"), Texture("mask_ball_menubarui_quitbtn_enter"));
    TapOn(Top<AlertViewController>()->View()->CancelButton());

    // The switch button does nothing during the cool-down, so the rest of the count is run down
    // before it is tapped.
    ASSERT_GT(SecondsUntil([] { return MenuText("TimerText") == "0S"; }), 0);
    TapMenu("CutSceneBtn");
    EXPECT_EQ(AlertText(), QuenFramework::Utils::Format(LocalizedString::Get("masked_ball_wine_not_drink_on_cut"), name));
    EXPECT_NE(MaskOf("CutSceneBtn"), Texture("mask_ball_menubarui_cutscenebtn_enter"));
}

TEST_F(MenuBarTest, TheOrientationButtonTurnsTheScreenAndLogsTheTurn) {
    ASSERT_TRUE(OpenRoomWithMenu());
    using TesselEngine::Screen;
    using TesselEngine::ScreenOrientation;
    // The button toggles, so both expected orientations hold only if the screen starts in
    // portrait.
    ASSERT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    OpenMenu();
    TapMenu("CutScreenBtn");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    TapMenu("CutScreenBtn");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // The log requests reach the web server some time after the taps, so both are awaited before
    // their tags are read.
    ASSERT_TRUE(StepUntil([&] { return WebRequests(Web::TraceTempPath).size() >= 2; }));
    std::vector<int> tags;
    // A request without a tag counts as 0, which makes the comparison below fail instead of
    // dropping the entry.
    for (const auto& params : WebRequests(Web::TraceTempPath)) tags.push_back(params.value("tag_id", 0));
    // The first turn, to landscape, logs 230 and the turn back logs 231. Comparing whole lists
    // also catches a third request or a swapped order.
    EXPECT_EQ(tags, (std::vector<int>{230, 231}));
}

} // namespace
} // namespace QuenBallTest
