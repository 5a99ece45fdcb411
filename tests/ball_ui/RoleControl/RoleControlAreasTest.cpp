// The action button follows the own avatar through the room's trigger areas: a seat's area
// offers sitting and the button sits and stands, the help billboard offers help whose press
// tells the host and opens the help popup, and the dice area tells the host the avatar crossed
// its bounds without changing the button, while its seats show the dice button.
#include "tests/ball_ui/support/RoleControlFixture.h"

#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"
#include "ball/world/dice/DiceGameManager.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UriImage.h"
#include "tests/ball_ui/support/RoomEvents.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::Scenes::MaskedBall::Instructions::MaskedBallInstructionsViewController;

constexpr TesselEngine::Vector3 StoolArea{4, 0, 4.6f};      // inside "Seat_Stool_01"'s area
constexpr TesselEngine::Vector3 Billboard{-4, 0, -4.6f};    // inside the help billboard's area
constexpr TesselEngine::Vector3 DiceSeatArea{5.5f, 0, -4};  // inside the dice area and "Dice_Seat_01"'s
constexpr TesselEngine::Vector3 Open{0, 0, -3};              // in no area

TEST_F(RoleControlTest, ASeatsAreaOffersSittingAndTheButtonSitsAndStands) {
    ASSERT_TRUE(Ready());
    EXPECT_EQ(ActionImage(), "");  // nothing to offer where the avatar comes in
    ASSERT_TRUE(WalkTo(StoolArea));
    EXPECT_EQ(ActionImage(), "masked_ball_action_sit_down");

    TapBar("InteractionButton");
    auto& actions = ActionManager::Get();
    ASSERT_TRUE(StepUntil([&] { return actions.IsSit(Master); }));
    EXPECT_EQ(actions.GetSitObjID(Master), 101u);
    EXPECT_EQ(room.Seats().count(101), 1u);
    EXPECT_EQ(ActionImage(), "masked_ball_action_stand_up");
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !actions.IsMasterInSitAction(); }, 0.02));

    TapBar("InteractionButton");
    ASSERT_TRUE(StepUntil([&] { return !actions.IsSit(Master); }));
    EXPECT_EQ(ActionImage(), "masked_ball_action_sit_down");
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !actions.IsMasterInSitAction(); }, 0.02));

    ASSERT_TRUE(WalkTo(Open));
    EXPECT_EQ(ActionImage(), "");
}

TEST_F(RoleControlTest, TheBillboardOffersHelpWhosePressTellsTheHostAndOpensTheHelpPopup) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(WalkTo(Billboard));
    EXPECT_EQ(ActionImage(), "masked_ball_action_help");

    TapBar("InteractionButton");
    ASSERT_TRUE(WaitForRequests("maskedBallAction", 1));
    EXPECT_EQ(Requests("maskedBallAction")[0], (Json{{"_actionID", 3}, {"_actionType", 1}, {"_peerID", 0}}));
    ASSERT_NE(Top<MaskedBallInstructionsViewController>(), nullptr);
    Top<MaskedBallInstructionsViewController>()->Close();
    engine->Step(0);

    ASSERT_TRUE(WalkTo(Open));
    EXPECT_EQ(ActionImage(), "");
    EXPECT_EQ(Requests("maskedBallAction").size(), 1u);
}

TEST_F(RoleControlTest, TheDiceAreaTellsTheHostAndItsSeatShowsTheDiceButton) {
    ASSERT_TRUE(Ready());
    RoomEvents heard{Events::OnRoleControlDiceButtonClick};
    EXPECT_FALSE(Shown("DiceBtn"));
    ASSERT_TRUE(WalkTo(DiceSeatArea));
    ASSERT_TRUE(WaitForRequests("crossDiceGameBounds", 1));
    EXPECT_EQ(Requests("crossDiceGameBounds")[0], (Json{{"_type", 1}}));
    EXPECT_TRUE(StateOf(Master).IsInSofaArea);
    EXPECT_EQ(ActionImage(), "masked_ball_action_sit_down");  // the dice seat's area, entered after the dice area

    TapBar("InteractionButton");
    ASSERT_TRUE(WaitForRequests("enterDiceGame", 1));
    EXPECT_EQ(Requests("enterDiceGame")[0], (Json{{"_seatID", 1}}));
    auto& actions = ActionManager::Get();
    ASSERT_TRUE(StepUntil([&] { return actions.GetSitObjID(Master) == 201u; }));
    // The sit ends with its animation; then the dice button shows its start picture.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return Shown("DiceBtn"); }, 0.02));
    const auto* dice = WidgetOf<QuenFramework::UI::UriImage>("RoleControlUI", "DiceBtn");
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->Uri(), ::QuenGame::PathUtils::MaskedBallTexture("masked_ball_dice_game_start_btn"));
    EXPECT_EQ(DiceGameManager::Get().DiceButtonGameObject.Get(), Bar("DiceBtn"));

    TapBar("DiceBtn");
    EXPECT_EQ(heard.Count(Events::OnRoleControlDiceButtonClick), 1);

    // Not in a round: the button stands up at once, and the dice button goes.
    TapBar("InteractionButton");
    ASSERT_TRUE(WaitForRequests("exitDiceGame", 1));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Shown("DiceBtn"); }, 0.02));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !actions.IsMasterInSitAction(); }, 0.02));

    ASSERT_TRUE(WalkTo(Open));
    ASSERT_TRUE(WaitForRequests("crossDiceGameBounds", 2));
    EXPECT_EQ(Requests("crossDiceGameBounds")[1], (Json{{"_type", 0}}));
    EXPECT_FALSE(StateOf(Master).IsInSofaArea);
    EXPECT_EQ(ActionImage(), "");
}

TEST_F(RoleControlTest, TheNotedStatesOfTheOwnLikeAndInvitationsShowOnTheButton) {
    ASSERT_TRUE(Ready());
    using Model = QuenFramework::API::CppResponse::Model::MaskedBallSelectedInfo;
    Raise(Events::OnMemberMaskedBallSelected, Model{Rose, Master, 30, false});
    EXPECT_EQ(ActionImage(), "");  // another member's choice
    Raise(Events::OnMemberMaskedBallSelected, Model{Master, Rose, 30, false});
    EXPECT_EQ(ActionImage(), "masked_ball_action_cancel_like");
    Raise(Events::OnMemberMaskedBallRefuseLike, QuenFramework::API::CppResponse::Model::MaskedBallRefuseLikeInfo{Master, Rose});
    EXPECT_EQ(ActionImage(), "");
    Raise(Events::OnRefreshSceneNotify);
    EXPECT_EQ(ActionImage(), "");
    EXPECT_EQ(BarText("DrinkingCutText"), QuenFramework::LocalizedString::Get("masked_ball_buy_wine"));
}

} // namespace
} // namespace QuenBallTest
