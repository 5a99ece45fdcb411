// The dice table's controls over the peers, by taps and drags: a whole round from the start
// button to the result popup and its flight onto the dice button, the invitation refused with No
// and brought back by the dice button, the join countdown by physics steps, and which notices
// hide the controls.
#include "tests/ball_ui/support/DiceScreensFixture.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Dice/DiceDragDrop.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Platform/Handheld.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/Time/Time.h"
#include "engine/UI/Slider.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::DiceGame::DiceDragDrop;
using ReadyInfo = DiceGameManager::DiceGameReadyInfo;
using KickoutInfo = DiceGameManager::DiceGameKickoutInfo;

class DiceControlsTest : public DiceScreensTest {
protected:
    static DiceDragDrop* DragHandler() {
        auto* image = ControlsWidget("DragImage");
        return image != nullptr ? image->GetComponent<DiceDragDrop>() : nullptr;
    }
    static TesselEngine::Vector2 CenterOfObject(const std::string& name) {
        return CenterOf(*ControlsWidget(name)->GetComponent<TesselEngine::RectTransform>());
    }
    // A finger drags from one point by the step, moves times, and holds there.
    static void DragFrom(TesselEngine::Vector2 from, TesselEngine::Vector2 step, int moves) {
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Began, from);
        engine->Step(0);
        for (int i = 1; i <= moves; ++i) {
            TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Moved, {from.x + step.x * i, from.y + step.y * i});
            engine->Step(0);
        }
    }
    static void Release(TesselEngine::Vector2 at) {
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Ended, at);
        engine->Step(0);
        engine->Step(0);
    }
    static float FixedStep() { return static_cast<float>(TesselEngine::Time::fixedDeltaTime()); }
};

TEST_F(DiceControlsTest, ARoundFromTheStartButtonToTheResultMinimisedOntoTheDiceButton) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_TRUE(SitAtDiceTable());
    ASSERT_TRUE(MemberSits(Rose, 2));
    const std::string ownName = MaskedBallManager::Get().GetUserName(Master);
    ASSERT_FALSE(ownName.empty());
    EXPECT_FALSE(Shown("DiceStartGameBtn"));

    PressDiceButton();
    ASSERT_TRUE(Shown("DiceStartGameBtn"));
    TapControl("DiceStartGameBtn");
    ASSERT_TRUE(WaitForRequests("startDiceGame", 1));
    EXPECT_EQ(Requests("startDiceGame")[0], Json({{"_userName", ownName}}));
    // The starter waits for the others with the host's 15 s join window.
    ASSERT_TRUE(StepUntil([] { return Shown("WaitingOtherPlayers"); }));
    EXPECT_FALSE(Shown("DiceStartGameBtn"));
    EXPECT_FALSE(Shown("InvitationView"));
    EXPECT_EQ(TextUnder("WaitingOtherPlayers", "TimeText"), "15s");
    EXPECT_FLOAT_EQ(SliderUnder("WaitingOtherPlayers")->maxValue(), 15);

    Send(host.Ball()->DiceRequest(Rose, "joinDiceGame", {{"_type", 1}, {"_userName", "Rose"}}));
    ASSERT_TRUE(StepUntil([] { return Dice().IsJoined(Rose); }));
    host.Ball()->SetDiceFaces(Master, {6, 2, 5, 2, 1});
    host.Ball()->SetDiceFaces(Rose, {4, 4, 3, 6, 1});
    Send(host.Ball()->DiceRoundStarts());
    ASSERT_TRUE(StepUntil([] { return Shown("DragImage"); }));
    EXPECT_FALSE(Shown("WaitingOtherPlayers"));
    EXPECT_TRUE(Dice().DiceBox()->MyCamera()->enabled());  // the picture is live while shown
    EXPECT_FALSE(Dice().IsShakeDiceBox);

    // A drag before the opening's 5 s are over shakes nothing.
    const auto middle = CenterOfObject("DragImage");
    DragFrom(middle, {0, 20}, 4);
    Release({middle.x, middle.y + 80});
    EXPECT_TRUE(Requests("shakeDiceGame").empty());
    ASSERT_TRUE(AdvanceUntil([] { return Shown("OpenLookDice"); }));
    EXPECT_TRUE(Dice().IsShakeDiceBox);

    const auto rest = ControlsWidget("DragImage")->transform()->position();
    const auto vibrations = TesselEngine::Handheld::VibrationCount();
    DragFrom(middle, {0, 20}, 4);
    ASSERT_TRUE(WaitForRequests("shakeDiceGame", 1));
    EXPECT_EQ(Requests("shakeDiceGame")[0], Json({{"_type", 1}}));
    EXPECT_TRUE(DragHandler()->IsVibrate());
    const auto held = ControlsWidget("DragImage")->transform()->position();
    EXPECT_NEAR(held.y - rest.y, 80, 1);  // the picture follows the finger
    engine->RunFor(0.7, 0.05);
    EXPECT_GT(TesselEngine::Handheld::VibrationCount(), vibrations);
    Release({middle.x, middle.y + 80});
    ASSERT_TRUE(WaitForRequests("shakeDiceGame", 2));
    EXPECT_EQ(Requests("shakeDiceGame")[1], Json({{"_type", 0}}));
    EXPECT_FALSE(DragHandler()->IsVibrate());
    const auto back = ControlsWidget("DragImage")->transform()->position();
    EXPECT_NEAR(back.y, rest.y, 0.01);

    TapControl("LookOverDiceBtn");
    ASSERT_TRUE(WaitForRequests("lookDiceGame", 1));
    auto* look = ControlsWidget("LookOverDiceBtn")->GetComponent<TesselEngine::Button>();
    ASSERT_TRUE(StepUntil([&] { return !look->interactable(); }));

    TapControl("OpenDiceBtn");
    auto* alert = Top<QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController>();
    ASSERT_NE(alert, nullptr);
    TapOn(alert->GameObject()->FindDescendant("ConfirmButton")->GetComponent<TesselEngine::RectTransform>());
    ASSERT_TRUE(WaitForRequests("openDiceGame", 1));
    EXPECT_FALSE(Shown("DragImage"));
    EXPECT_FALSE(Dice().DiceBox()->MyCamera()->enabled());
    ASSERT_TRUE(StepUntil([] { return Result() != nullptr && ResultCells().size() == 2; }));
    EXPECT_FALSE(Shown("OpenLookDice"));
    EXPECT_FALSE(Dice().IsEnableShowResult);  // the popup opens by itself only once

    auto cells = ResultCells();
    EXPECT_EQ(UriOf(Part(cells[0], "DiceList/1")), DiceTexture(1));
    EXPECT_EQ(UriOf(Part(cells[0], "DiceList/5")), DiceTexture(6));
    EXPECT_EQ(TextOf(Part(cells[0], "TotalImage")), "16");
    EXPECT_EQ(TextOf(Part(cells[1], "TotalImage")), "18");
    EXPECT_TRUE(Part(cells[0], "OpenDieIcon")->activeSelf());  // the own user opened
    EXPECT_FALSE(Part(cells[1], "OpenDieIcon")->activeSelf());
    // Faces 1 to 6 over both players' ten dice.
    const std::vector<std::string> counts = {"2", "2", "1", "2", "1", "2"};
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(TextOf(ResultWidget("Background/Image/" + std::to_string(face) + "/Text")), counts[static_cast<size_t>(face - 1)]) << face;
    }

    // The role-control bar's dice button, as that bar hands it over.
    auto* button = TesselEngine::TemplateReader::Instantiate(R"({"name": "DiceButtonStandIn", "components": [{"type": "RectTransform"}]})");
    button->transform()->SetPosition({900, 300, 0});
    Dice().DiceButtonGameObject = button;
    RoomEvents minimised({DiceEvents::OnMinimizedDiceGame});
    auto* flying = Result()->View()->GameObject()->transform();
    TapObject(ResultWidget("Background/MiniButton"));
    EXPECT_TRUE(Dice().IsMinimize);
    EXPECT_EQ(minimised.Count(DiceEvents::OnMinimizedDiceGame), 1);
    engine->RunFor(0.1, 0.02);
    ASSERT_NE(Result(), nullptr);  // on its way
    EXPECT_LT(flying->localScale().x, 1.0f);
    EXPECT_GT(flying->localScale().x, DiceResultViewController::MinimizeScale);
    ASSERT_TRUE(AdvanceUntil([] { return Result() == nullptr; }));

    // Pressed while minimised in Finish, the dice button brings the result back.
    PressDiceButton();
    ASSERT_NE(Result(), nullptr);
    EXPECT_FALSE(Dice().IsMinimize);
    EXPECT_EQ(ResultCells().size(), 2u);
}

TEST_F(DiceControlsTest, TheInvitationRefusedWithNoComesBackByTheDiceButton) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_TRUE(SitAtDiceTable());
    ASSERT_TRUE(MemberSits(Rose, 2));
    Send(host.Ball()->DiceRequest(Rose, "startDiceGame", {{"_userName", "Rose"}}));
    ASSERT_TRUE(StepUntil([] { return Shown("InvitationView"); }));
    EXPECT_EQ(TextUnder("InvitationView", "TimeText"), "15s");
    EXPECT_FALSE(Shown("WaitingOtherPlayers"));

    TapControl("InvitationNoBtn");
    EXPECT_FALSE(Shown("InvitationView"));
    EXPECT_TRUE(Dice().IsMinimize);
    EXPECT_TRUE(Requests("joinDiceGame").empty());  // No sends nothing

    PressDiceButton();
    ASSERT_TRUE(Shown("InvitationView"));
    EXPECT_FALSE(Dice().IsMinimize);
    TapControl("InvitationOkBtn");
    ASSERT_TRUE(WaitForRequests("joinDiceGame", 1));
    EXPECT_EQ(Requests("joinDiceGame")[0], Json({{"_type", 1}, {"_userName", MaskedBallManager::Get().GetUserName(Master)}}));
    EXPECT_TRUE(Shown("WaitingOtherPlayers"));
    EXPECT_FALSE(Shown("InvitationView"));
    ASSERT_TRUE(StepUntil([] { return Dice().IsJoined(0); }));

    // Joined, the dice button offers to leave the game; the dialog's confirm stands up.
    PressDiceButton();
    auto* alert = Top<QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(TextOf(alert->GameObject()->FindDescendant("TitleText")), QuenFramework::LocalizedString::Get("masked_ball_dice_game_exit_tip"));
}

// A watcher who refused the invitation sees the round's dice box but never the open and look
// buttons, and the dice button leaves the game minimised once the round runs.
TEST_F(DiceControlsTest, AWatcherWhoRefusedSeesTheBoxButNeverTheOpenButtons) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_TRUE(MemberSits(Rose, 2));
    Send(host.Ball()->DiceRequest(Rose, "startDiceGame", {{"_userName", "Rose"}}));
    ASSERT_TRUE(StepUntil([] { return Shown("InvitationView"); }));
    TapControl("InvitationNoBtn");
    Send(host.Ball()->DiceRoundStarts());
    ASSERT_TRUE(StepUntil([] { return Dice().State() == DiceState::Start; }));
    // The host deals dice to the players only; the start notice without dice is what a watcher hears.
    Raise(DiceEvents::OnNotifyDiceGameStart, DiceGameManager::DiceGameStartInfo{});
    EXPECT_TRUE(Shown("DragImage"));

    MarkToasts();
    PressDiceButton();
    EXPECT_TRUE(Dice().IsMinimize);
    EXPECT_FALSE(Shown("InvitationView"));
    EXPECT_FALSE(ToastedSinceMark(QuenFramework::LocalizedString::Get("masked_ball_dice_game_is_started")));
    engine->RunFor(DiceGameActionViewController::OpeningSeconds + 0.5, 0.05);
    EXPECT_TRUE(Shown("DragImage"));
    EXPECT_FALSE(Shown("OpenLookDice"));
    EXPECT_FALSE(Dice().IsShakeDiceBox);

    // Not minimised, a running round is announced as started.
    Dice().IsMinimize = false;
    PressDiceButton();
    EXPECT_TRUE(ToastedSinceMark(QuenFramework::LocalizedString::Get("masked_ball_dice_game_is_started")));
}

TEST_F(DiceControlsTest, TheDiceButtonTogglesTheStartButtonBeforeAnyRound) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_EQ(Dice().State(), DiceState::Default);
    PressDiceButton();
    EXPECT_TRUE(Shown("DiceStartGameBtn"));
    PressDiceButton();
    EXPECT_FALSE(Shown("DiceStartGameBtn"));
}

// The countdown starts from the notice's time left out of its total and loses 0.02 at every
// physics step; a second notice restarts it and the first one writes no more.
TEST_F(DiceControlsTest, TheJoinCountdownFollowsPhysicsStepsAndRestartsOnANewNotice) {
    ASSERT_TRUE(OpenReadyRoom());
    Raise(DiceEvents::OnNotifyDiceGameJoin, ReadyInfo{3, 10, Fox});
    ASSERT_TRUE(Shown("InvitationView"));
    auto* invitation = SliderUnder("InvitationView");
    auto* waiting = SliderUnder("WaitingOtherPlayers");
    EXPECT_FLOAT_EQ(invitation->maxValue(), 10);
    EXPECT_FLOAT_EQ(waiting->maxValue(), 10);
    EXPECT_NEAR(invitation->value(), 3, 0.021);
    EXPECT_EQ(TextUnder("InvitationView", "TimeText"), "3s");

    const float step = FixedStep();
    for (int i = 0; i < 50; ++i) engine->Step(step);
    // 50 physics steps of 0.02, give or take one for the clock's rounding.
    EXPECT_NEAR(invitation->value(), 3 - 50 * DiceGameActionViewController::CountdownStep, 0.021);
    EXPECT_NEAR(waiting->value(), invitation->value(), 1e-6);
    EXPECT_EQ(TextUnder("InvitationView", "TimeText"), "2s");

    Raise(DiceEvents::OnNotifyDiceGameJoin, ReadyInfo{8, 8, Master});
    EXPECT_TRUE(Shown("WaitingOtherPlayers"));  // the own user started this one
    EXPECT_FALSE(Shown("InvitationView"));
    for (int i = 0; i < 10; ++i) engine->Step(step);
    EXPECT_FLOAT_EQ(waiting->maxValue(), 8);
    EXPECT_NEAR(waiting->value(), 8 - 10 * DiceGameActionViewController::CountdownStep, 0.021);
    EXPECT_EQ(TextUnder("WaitingOtherPlayers", "TimeText"), "8s");

    // A short window runs out and stops at its last value above zero.
    Raise(DiceEvents::OnNotifyDiceGameJoin, ReadyInfo{0, 8, Master});
    for (int i = 0; i < 5; ++i) engine->Step(step);
    EXPECT_NEAR(waiting->value(), 0, 1e-6);
    EXPECT_EQ(TextUnder("WaitingOtherPlayers", "TimeText"), "0s");
}

struct KickCase {
    KickoutInfo::KickoutType type;
    bool hides;
};

class DiceKickoutTest : public DiceControlsTest, public ::testing::WithParamInterface<KickCase> {};

TEST_P(DiceKickoutTest, OnlyTheNotJoinedAndKickoutNoticesHideTheControls) {
    ASSERT_TRUE(OpenReadyRoom());
    Raise(DiceEvents::OnNotifyDiceGameJoin, ReadyInfo{10, 10, Master});
    ASSERT_TRUE(Shown("WaitingOtherPlayers"));
    KickoutInfo kick;
    kick.Type = GetParam().type;
    kick.PeerID = Rose;
    Raise(DiceEvents::OnNotifyDiceGameKickout, kick);
    EXPECT_EQ(Shown("WaitingOtherPlayers"), !GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(Types, DiceKickoutTest,
                         ::testing::Values(KickCase{KickoutInfo::KickoutType::NotJoined, true}, KickCase{KickoutInfo::KickoutType::Vote, false},
                                           KickCase{KickoutInfo::KickoutType::Kickout, true}, KickCase{KickoutInfo::KickoutType::Timeout, false}));

TEST_F(DiceControlsTest, TheRoomsRefreshAndTheOwnExitHideTheControls) {
    ASSERT_TRUE(OpenReadyRoom());
    for (int32_t id : {DiceEvents::OnRefreshSceneNotify, DiceEvents::OnExitDiceGame}) {
        Raise(DiceEvents::OnNotifyDiceGameJoin, ReadyInfo{10, 10, Fox});
        ASSERT_TRUE(Shown("InvitationView"));
        Raise(id);
        EXPECT_FALSE(Shown("InvitationView")) << id;
    }
}

} // namespace
} // namespace QuenBallTest
