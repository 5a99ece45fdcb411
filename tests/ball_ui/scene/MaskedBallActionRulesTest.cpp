// The action manager's rules in the booted room: the dice-seat cool-down and its toast, seat
// broadcasts that name members or seats the room lacks, refusals and cancellations of pair
// actions, pair animations by gender, an embrace pair without a distance, and the one table of
// what the own avatar's state forbids.
#include "tests/ball_ui/support/ActionsFixture.h"

#include "ball/world/actions/MaskedBallMutexUtil.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "engine/Animation/Animator.h"
#include "engine/Objects/Transform.h"
#include "framework/Localization/LocalizedString.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using Option = ::Modules::MaskedBall::MaskedBallMutexUtil::Option;
using ::Modules::MaskedBall::MaskedBallMutexUtil;

class BallActionRulesTest : public BallSeatsTest {
protected:
    // A host notice about two members, as the host writes it.
    void Notice(const char* name, const Json& body) { host.SendEnvelope({Host::BridgeType::CppResponse, name, 0, body.dump()}); }
    void Invite(int32_t inviter, int32_t invited, int32_t action, int32_t op = 1) {
        Notice("onMemberMaskedBallActionInvite", {{"_userID", inviter}, {"_peerID", invited}, {"_actionID", action}, {"_duration", 10}, {"_opType", op}});
    }
    void Deal(int32_t dealer, int32_t inviter, int32_t action, int32_t op) {
        Notice("onMemberMaskedBallDealActionInvite", {{"_userID", dealer}, {"_peerID", inviter}, {"_actionID", action}, {"_opType", op}});
    }
};

TEST_F(BallActionRulesTest, TheCoolDownToastCountsSecondsUpToAMinuteThenMinutesAndSeconds) {
    ASSERT_TRUE(Joined());
    const std::string tip = QuenFramework::LocalizedString::Get("masked_ball_dice_sit_cool_tip");
    const struct {
        int32_t seconds;
        std::string text;
    } cases[] = {{5, "5S" + tip}, {60, "60S" + tip}, {61, "1:1" + tip}, {65, "1:5" + tip}, {125, "2:5" + tip}};
    for (const auto& c : cases) EXPECT_EQ(ActionManager::CoolDownText(c.seconds), c.text) << c.seconds;
}

// With a cool-down running a dice seat only shows the toast: nothing is sent, and the task stays
// pending so that further presses do nothing at all. The cool-down runs down in game seconds.
TEST_F(BallActionRulesTest, ADiceSeatDuringItsCoolDownOnlyShowsTheToast) {
    ASSERT_TRUE(Joined());
    auto& actions = ActionManager::Get();
    actions.OnEnterDiceGame(0, 61);
    EXPECT_EQ(actions.SitCoolTime(), 61);
    auto& toast = TesselEngine::Kits::Toast::Current();
    const size_t before = toast.Shown().size();
    int done = 0;
    actions.SitDown(201, [&] { ++done; });
    ASSERT_EQ(toast.Shown().size(), before + 1);
    EXPECT_EQ(toast.Shown().back(), ActionManager::CoolDownText(61));
    EXPECT_TRUE(actions.IsMasterInSitAction());
    actions.SitDown(201, [&] { ++done; });
    EXPECT_EQ(toast.Shown().size(), before + 1);
    EXPECT_TRUE(Requests("enterDiceGame").empty());
    EXPECT_EQ(done, 0);

    engine->RunFor(3.0);
    EXPECT_NEAR(actions.SitCoolTime(), 58, 1);

    // A refusal of the host ends the task with its callback.
    actions.OnEnterDiceGame(1, 0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(actions.IsMasterInSitAction());
}

// Entries naming a seat number or seat object the room lacks are skipped and the rest applied;
// only the own member's change is posted.
TEST_F(BallActionRulesTest, ASeatBroadcastSkipsWhatTheRoomLacks) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnUpdateSeatAction};
    auto& actions = ActionManager::Get();
    room.SendSeatBroadcast({{40, 1, 102}, {1, 1, 999}, {1, 1, 103}, {3, 1, 104}});
    ASSERT_TRUE(StepUntil([&] { return actions.IsSit(Fox); }));
    EXPECT_EQ(actions.GetSitObjID(Rose), 103u);
    EXPECT_EQ(actions.GetSitObjID(Fox), 104u);
    EXPECT_TRUE(StateOf(Rose).IsSitDown);
    EXPECT_TRUE(heard.Of(Events::OnUpdateSeatAction).empty());
    // A woman sits at "SitPos" even where the seat has a men's point.
    const auto pos = Member(Rose)->GameObject()->transform()->position();
    EXPECT_NEAR(pos.x, -4, 1e-3);
    EXPECT_NEAR(pos.z, 3.95, 1e-3);

    room.SendSeatBroadcast({{1, 0, 103}});
    ASSERT_TRUE(StepUntil([&] { return !actions.IsSit(Rose); }));
    EXPECT_FALSE(StateOf(Rose).IsSitDown);
}

// Fox invites Rose to embrace: the invitation pose, then a refusal naming no action ends it with
// the stored one. Then hands: Rose accepts and follows Fox, and an answer naming no action ends
// the running hold by the pair's stored id.
TEST_F(BallActionRulesTest, InvitationsBetweenOtherMembersFollowTheirAnswers) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnMemberMaskedBallActionInvite, Events::OnMemberMaskedBallDealActionInvite};
    Invite(Fox, Rose, 2);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallActionInvite).size() == 1; }));
    EXPECT_TRUE(StateOf(Fox).IsInInvite);
    EXPECT_EQ(StateOf(Fox).ActionInviteID, 2);
    EXPECT_TRUE(Member(Fox)->PlayerBehavior()->IsPlayClip(PlayerClip::HashEmbraceInvite));
    engine->RunFor(0.5);  // Fox holds the invitation pose a while

    Deal(Rose, Fox, 0, 0);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 1; }));
    EXPECT_FALSE(StateOf(Fox).IsInInvite);
    EXPECT_EQ(StateOf(Fox).ActionInviteID, 0);
    // The invitation pose is left: the refusal's end of any walk settles the avatar in idle.
    EXPECT_FALSE(Member(Fox)->PlayerBehavior()->IsPlayClip(PlayerClip::HashEmbraceInvite));
    EXPECT_TRUE(Member(Fox)->PlayerBehavior()->IsPlayClip(PlayerClip::HashIdle));

    // An invitation nobody can find is logged and posts nothing.
    Invite(Fox, 777, 1);
    Invite(Fox, Rose, 1, 2);  // and a time-out of the invitation that is gone
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallActionInvite).size() == 2; }));
    EXPECT_FALSE(StateOf(Fox).IsInInvite);

    Invite(Fox, Rose, 1);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallActionInvite).size() == 3; }));
    Deal(Rose, Fox, 1, 1);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 2; }));
    ASSERT_EQ(Member(Rose)->PlayerFollow()->Peer(), Member(Fox)->PlayerBehavior());
    Deal(Rose, Fox, 0, 0);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 3; }));
    EXPECT_EQ(Member(Rose)->PlayerFollow()->Peer(), nullptr);
    EXPECT_FALSE(StateOf(Rose).IsInHoldHands);
    EXPECT_FALSE(StateOf(Fox).IsInHoldHands);
    EXPECT_EQ(StateOf(Rose).PeerID, 0);
}

TEST_F(BallActionRulesTest, AnEmbraceBetweenTwoMembersOfOneGenderIsPlainAndSweet) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnMemberMaskedBallDealActionInvite};
    // Fox (a man) accepts the own user's (a man's) embrace.
    Invite(Master, Fox, 2);
    ASSERT_TRUE(StepUntil([&] { return StateOf(Master).IsInInvite; }));
    Deal(Fox, Master, 2, 1);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 1; }));
    ASSERT_TRUE(AdvanceUntil([] { return Member(Fox)->PlayerBehavior()->IsPlayClip(PlayerClip::HashEmbrace); }));
    EXPECT_TRUE(Member(Master)->PlayerBehavior()->IsPlayClip(PlayerClip::HashEmbraceSweet));

    // Fox lets go: both are free, the embrace ends through its cancel parameter.
    Deal(Fox, Master, 2, 0);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 2; }));
    EXPECT_FALSE(StateOf(Master).IsInEmbrace);
    EXPECT_FALSE(StateOf(Fox).IsInEmbrace);
    EXPECT_TRUE(Member(Fox)->PlayerBehavior()->animator->GetBool("embrace_cancel"));
    EXPECT_TRUE(ToastShown(QuenFramework::LocalizedString::Get("masked_ball_action_has_cancel")));
}

// A pair whose gender sum the dealer's distance table lacks: an error line, and the dealer does
// not walk; the room goes on.
TEST_F(BallActionRulesTest, AnEmbraceWithoutADistanceForThePairDoesNotWalk) {
    ASSERT_TRUE(Joined());
    Member(Rose)->TransformCtrl()->stopDistance.erase(3);
    QuenTest::LogCapture log;
    Heard heard{Events::OnMemberMaskedBallDealActionInvite};
    EXPECT_FALSE(ActionManager::GetEmbraceDistance(*Member(Rose), *Member(Master)).has_value());
    Invite(Master, Rose, 2);
    ASSERT_TRUE(StepUntil([&] { return StateOf(Master).IsInInvite; }));
    Deal(Rose, Master, 2, 1);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 1; }));
    EXPECT_FALSE(Member(Rose)->TransformCtrl()->IsNavWalking());
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.level == QuenFramework::Log::LogLevel::Error && l.message.find("GetEmbraceDistance") != std::string::npos;
    }));
    EXPECT_EQ(ActionManager::GetEmbraceDistance(*Member(Fox), *Member(Master)), 0.5f);  // two men: the sum 2
}

// A follower's chance clip, broadcast as a two-member action from its seat, plays on the follower
// and its partner's clip on the leader, on the side the pair holds hands; an unknown action only
// logs.
TEST_F(BallActionRulesTest, ATwoMemberActionPlaysOnTheFollowerAndItsLeader) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnMemberMaskedBallDealActionInvite};
    MaskedBallCppRequest::MaskedBallActionInvite(MaskedBallCppRequest::ActionInviteID::Hands, Rose, MaskedBallCppRequest::SendActionInviteOpType::Invite);
    ASSERT_TRUE(StepUntil([&] { return StateOf(Master).IsInInvite; }));
    Send(host.Ball()->MemberAnswersInvite(Rose, true));
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 1; }));
    auto* follow = Member(Rose)->PlayerFollow();
    ASSERT_TRUE(AdvanceUntil([&] { return follow->CutLeftAndRight() != ::Modules::MaskedBall::PlayerFollow::LeftAndRight::Nan; }));
    follow->SetIsOpenIK(true);  // chance clips play only once the hands have met
    const bool left = follow->CutLeftAndRight() == ::Modules::MaskedBall::PlayerFollow::LeftAndRight::Left;
    // Rose and the own user are a woman and a man: the heterosexual clips, 104 (right) pairs 103 (left).
    const uint16_t action = left ? 104 : 103;
    const int roseClip = left ? PlayerClip::HashHeterosexualHandRChance : PlayerClip::HashHeterosexualHandLChance;
    const int ownClip = left ? PlayerClip::HashHeterosexualHandLChance : PlayerClip::HashHeterosexualHandRChance;

    QuenTest::LogCapture log;
    room.SendActionBroadcast({1, 0, 999});
    room.SendActionBroadcast({1, 0, action});
    ASSERT_TRUE(StepUntil([&] { return Member(Rose)->PlayerBehavior()->IsPlayClip(roseClip); }));
    EXPECT_TRUE(Member(Master)->PlayerBehavior()->IsPlayClip(ownClip));
    EXPECT_TRUE(log.Contains("GrsClient MaskedBall OnBroadcastRoleAction Config NULL"));
}

// The own avatar's states against every option of the table.
TEST_F(BallActionRulesTest, TheOwnStateForbidsTheOperationsOfTheTable) {
    ASSERT_TRUE(Joined());
    auto* own = Member(Master);
    auto& s = own->PlayerBehavior()->state;
    bool diceStarted = false;
    ActionManager::Get().IsDiceGameStarted = [&] { return diceStarted; };
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<Option> refused;
    };
    const auto all = [] {
        std::vector<Option> options;
        for (int i = 0; i <= 9; ++i) options.push_back(static_cast<Option>(i));
        return options;
    }();
    const Case cases[] = {
        {"free", [] {}, {}},
        {"eloping", [&] { s.IsInElope = true; }, {Option::Action, Option::SendFlower, Option::BuyWineToMaster, Option::DrinkWine}},
        {"drinking", [&] { s.IsDrink = true; }, {Option::Action, Option::SendFlower, Option::Elope, Option::Sit, Option::Stand}},
        {"flowers", [&] { s.IsFlowers = true; }, {Option::Action, Option::SendFlower}},
        {"dice started", [&] { diceStarted = true; }, {Option::Action, Option::SendFlower, Option::BuyWineToMaster, Option::DrinkWine}},
        {"embracing", [&] { s.IsInEmbrace = true; },
         {Option::Action, Option::SendFlower, Option::BuyWineToMaster, Option::DrinkWine, Option::Elope, Option::Embrace, Option::HoldHands,
          Option::Sit, Option::Stand}},
        {"holding hands, standing", [&] { s.IsInHoldHands = true; },
         {Option::SendFlower, Option::BuyWineToMaster, Option::Elope, Option::Embrace, Option::HoldHands, Option::Sit, Option::Stand}},
        {"inviting", [&] { s.IsInInvite = true; },
         {Option::Action, Option::SendFlower, Option::BuyWineToMaster, Option::Elope, Option::Embrace, Option::HoldHands, Option::Sit,
          Option::Stand}},
        {"nav walking", [&] { own->TransformCtrl()->AutoNavToPosition(TesselEngine::Vector3{-15, 0, -15}, 0.1f, nullptr); },
         {Option::Action, Option::SendFlower, Option::BuyWineToMaster, Option::BuyWineToOthers, Option::DrinkWine, Option::Elope, Option::Embrace,
          Option::HoldHands, Option::Sit}},
        {"sit task", [&] { ActionManager::Get().SitDown(101, nullptr); }, {Option::DrinkWine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s = {};
        diceStarted = false;
        c.set();
        for (const auto option : all) {
            const bool refused = std::find(c.refused.begin(), c.refused.end(), option) != c.refused.end();
            EXPECT_EQ(MaskedBallMutexUtil::IsMutexExc(*own, option), refused) << static_cast<int>(option);
        }
        EXPECT_FALSE(MaskedBallMutexUtil::IsMutexExc(*own, static_cast<Option>(12)));
        own->TransformCtrl()->CancelAutoNav();
    }
    // IsMutex shows the toast when it refuses.
    s = {};
    s.IsDrink = true;
    EXPECT_TRUE(MaskedBallMutexUtil::IsMutex(*own, Option::Sit));
    EXPECT_EQ(TesselEngine::Kits::Toast::Current().Shown().back(), QuenFramework::LocalizedString::Get("masked_ball_unable_exc"));
    ActionManager::Get().IsDiceGameStarted = nullptr;
}

} // namespace
} // namespace QuenBallTest
