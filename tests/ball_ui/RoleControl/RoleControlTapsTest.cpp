// Taps on the room and the joystick: a tap on another member's avatar opens the selected-role
// panel once, a tap on the own avatar or over an open panel opens nothing; the own invitation
// turns the button into its cancel, whose press takes the invitation back; during a dice round
// the joystick asks before leaving the game, and asks again after a confirmed stand that ran out.
#include "tests/ball_ui/support/RoleControlFixture.h"

#include "ball/ui/AlertView/AlertView.h"
#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Cards/SelectedRoleViewController.h"
#include "ball/ui/action/ActionOpenParam.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "ball/world/dice/DiceGameManager.h"
#include "comm/API/CppRequest/ActionEnums.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "engine/Input/Touch.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController;
using QuenFramework::Scenes::MaskedBall::SelectedRole::SelectedRoleViewController;
namespace Enums = QuenFramework::Modules::MaskedBall;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

TEST_F(RoleControlTest, ATapOnAnotherAvatarOpensTheSelectedRolePanelOnce) {
    ASSERT_TRUE(Ready());
    const int before = Screens()->Count();
    QuenTest::LogCapture log;

    TapAvatar(Master);
    EXPECT_EQ(Screens()->Count(), before);  // the own avatar opens nothing

    TapAvatar(Rose);
    ASSERT_NE(Top<SelectedRoleViewController>(), nullptr);
    EXPECT_EQ(Screens()->Count(), before + 1);
    EXPECT_TRUE(log.Contains("MakedBall OnTouchTap Member=" + Member(Rose)->Info()->GetName() + " ID=" + std::to_string(Member(Rose)->Info()->RoleID)));

    TapAvatar(Fox);  // over the open panel
    EXPECT_EQ(Screens()->Count(), before + 1);
    Top<SelectedRoleViewController>()->Close();
    engine->Step(0);

    // Over the interaction panel neither.
    QuenFramework::Scenes::MaskedBall::Action::ActionOpenParam param;
    param.TargetUserID = Rose;
    ReadyRoot()->Popup<QuenFramework::Scenes::MaskedBall::Action::ActionViewController>(param);
    engine->Step(0);
    const int withPanel = Screens()->Count();
    TapAvatar(Fox);
    EXPECT_EQ(Screens()->Count(), withPanel);
    EXPECT_EQ(Top<SelectedRoleViewController>(), nullptr);
}

// A member stands right behind the wine button: the finger on the button buys wine and does not
// also pick the member.
TEST_F(RoleControlTest, ATapOnTheBarsButtonIsNoTapOnTheAvatarBehindIt) {
    ASSERT_TRUE(Ready());
    auto* button = WidgetOf<TesselEngine::Button>("RoleControlUI", "WineButton");
    ASSERT_NE(button, nullptr);
    const auto point = CenterOf(*button);
    auto* camera = TesselEngine::Camera::main();
    const auto ray = camera->ScreenPointToRay({point.x, point.y, 0});
    auto* rose = Member(Rose)->GameObject()->transform();
    const auto behind = ray.GetPoint(4);
    rose->SetPosition(behind - TesselEngine::Vector3{0, 1, 0});
    engine->Step(0.02);
    TesselEngine::RaycastHit hit;
    ASSERT_TRUE(TesselEngine::Physics::RaycastFromScreenPoint(*camera, {point.x, point.y, 0}, hit));
    ASSERT_EQ(hit.gameObject(), Member(Rose)->GameObject());  // the member is what the finger would pick

    TesselEngine::InputScript::Tap(point, 4);
    engine->Step(0.02);
    engine->Step(0.02);
    EXPECT_EQ(Top<SelectedRoleViewController>(), nullptr);
    EXPECT_NE(Top<QuenFramework::Scenes::MaskedBall::WineList::WineListViewController>(), nullptr);
}

TEST_F(RoleControlTest, TheOwnInvitationOffersItsCancelWhosePressTakesItBack) {
    ASSERT_TRUE(Ready());
    QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallActionInvite(Enums::ActionInviteID::Hands, Rose, Enums::SendActionInviteOpType::Invite);
    ASSERT_TRUE(StepUntil([] { return ActionImage() == "masked_ball_action_cancel_holdhands"; }));
    ASSERT_TRUE(StepUntil([] { return StateOf(Master).IsInInvite; }));

    TapBar("InteractionButton");
    ASSERT_TRUE(WaitForRequests("maskedBallActionInvite", 2));
    EXPECT_EQ(Requests("maskedBallActionInvite")[1], (Json{{"_actionID", 1}, {"_peerID", Rose}, {"_opType", 0}}));
    EXPECT_EQ(ActionImage(), "");
}

// Hand in hand, the cancel stays on the button until the pair has really parted: a refusal heard
// meanwhile leaves it, the press sends the refusal, and the host's answer that ends the pair
// clears it.
TEST_F(RoleControlTest, TheCancelOfARunningPairStaysUntilThePairHasParted) {
    ASSERT_TRUE(Ready());
    QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallActionInvite(Enums::ActionInviteID::Hands, Rose, Enums::SendActionInviteOpType::Invite);
    ASSERT_TRUE(StepUntil([] { return StateOf(Master).IsInInvite; }));
    for (const auto& envelope : host.Ball()->MemberAnswersInvite(Rose, true)) host.SendEnvelope(envelope);
    ASSERT_TRUE(StepUntil([] { return StateOf(Master).IsInHoldHands; }));
    EXPECT_EQ(ActionImage(), "masked_ball_action_cancel_holdhands");

    // A refusal heard while the hands are still held leaves the cancel in place.
    using DealInfo = QuenFramework::API::CppResponse::Model::MaskedBall::ActionInviteDealInfo;
    Raise(Events::OnMemberMaskedBallDealActionInvite, DealInfo{Master, Rose, 1, Enums::ActionInviteDealOpType::Refuse});
    EXPECT_EQ(ActionImage(), "masked_ball_action_cancel_holdhands");

    TapBar("InteractionButton");
    ASSERT_TRUE(WaitForRequests("maskedBallDealActionInvite", 1));
    EXPECT_EQ(Requests("maskedBallDealActionInvite")[0], (Json{{"_actionID", 1}, {"_opType", 0}, {"_peerID", Rose}}));
    ASSERT_TRUE(StepUntil([] { return !StateOf(Master).IsInHoldHands; }));
    EXPECT_TRUE(StepUntil([] { return ActionImage().empty(); }));
}

class JoystickTest : public RoleControlTest {
protected:
    // The own user sits at the dice table and proposes a round, which makes him a player.
    bool InDiceRound() {
        if (!Ready()) return false;
        ActionManager::Get().SitDown(201, nullptr);
        if (!StepUntil([] { return ActionManager::Get().GetSitObjID(Master) == 201u; })) return false;
        if (!QuenTest::AdvanceUntil(*engine, [] { return !ActionManager::Get().IsMasterInSitAction(); }, 0.02)) return false;
        QuenFramework::API::CppResponse::DiceGameCppRequest::StartDiceGame("Leo");
        return StepUntil([] { return DiceGameManager::Get().IsJoined(0); });
    }
    // A finger drags the joystick's knob off its centre and lets go.
    static void DragJoystick() {
        auto* stick = TesselEngine::GameObject::Find("Joystick");
        ASSERT_NE(stick, nullptr);
        auto* back = QuenFramework::Scenes::UI::SceneView::GetChild(stick, "BackGround");
        ASSERT_NE(back, nullptr);
        const auto at = CenterOf(*back->transform());
        TesselEngine::InputScript::QueueTouch(7, TesselEngine::TouchPhase::Began, at);
        engine->Step(0.02);
        TesselEngine::InputScript::QueueTouch(7, TesselEngine::TouchPhase::Moved, at + TesselEngine::Vector2{60, 0});
        engine->Step(0.02);
        engine->Step(0.02);
        TesselEngine::InputScript::QueueTouch(7, TesselEngine::TouchPhase::Ended, at + TesselEngine::Vector2{60, 0});
        engine->Step(0.02);
    }
    static bool AskedToLeave() {
        auto* alert = Top<AlertViewController>();
        return alert != nullptr && alert->View() != nullptr &&
               alert->View()->Text() != nullptr && alert->View()->Text()->text() == QuenFramework::LocalizedString::Get("masked_ball_dice_game_exit_tip");
    }
};

TEST_F(JoystickTest, TheJoystickAsksBeforeLeavingTheRoundAndCancelKeepsTheSeat) {
    ASSERT_TRUE(InDiceRound());
    DragJoystick();
    ASSERT_TRUE(AskedToLeave());
    const int open = Screens()->Count();
    DragJoystick();  // asked once
    EXPECT_EQ(Screens()->Count(), open);

    TapOn(Top<AlertViewController>()->View()->CancelButton());
    EXPECT_FALSE(AskedToLeave());
    EXPECT_TRUE(Requests("exitDiceGame").empty());
    DragJoystick();
    EXPECT_TRUE(AskedToLeave());
}

TEST_F(JoystickTest, AfterAStandThatRanOutTheJoystickAsksAgain) {
    ASSERT_TRUE(InDiceRound());
    DragJoystick();
    ASSERT_TRUE(AskedToLeave());
    // The host's answer to the stand is lost: the stand task runs out without its callback.
    host.Ball()->SetUnanswered("exitDiceGame");
    TapOn(Top<AlertViewController>()->View()->ConfirmButton());
    EXPECT_FALSE(AskedToLeave());
    ASSERT_TRUE(WaitForRequests("exitDiceGame", 1));
    engine->RunFor(5.5);
    EXPECT_FALSE(ActionManager::Get().IsMasterInSitAction());
    ASSERT_TRUE(DiceGameManager::Get().IsJoined(0));
    DragJoystick();
    EXPECT_TRUE(AskedToLeave());
}

} // namespace
} // namespace QuenBallTest
