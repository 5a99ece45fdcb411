// Seats, role actions and invitations against the room peer and the host peer's ball host: the
// own avatar sits on a plain seat and stands up, a taken seat is refused, role actions play with
// and without a partner, and hold-hands and embrace invitations are accepted during and after
// the room server's sync.
#include "tests/ball_ui/support/ActionsFixture.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/Transform.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "support/RawClient.h"
#include "tools/room_peer/Wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>

namespace QuenBallTest {
namespace {

TEST_F(BallSeatsTest, TheOwnAvatarSitsOnAPlainSeatAndStandsUp) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnSendSeatAction, Events::OnUpdateSeatAction};
    auto& actions = ActionManager::Get();
    int sat = 0;
    int second = 0;
    actions.SitDown(Stool, [&] { ++sat; });
    actions.SitDown(Stool, [&] { ++second; });  // dropped while the first is pending
    EXPECT_TRUE(actions.IsMasterInSitAction());

    ASSERT_TRUE(StepUntil([&] { return actions.IsSit(Master); }));
    EXPECT_EQ(actions.GetSitObjID(Master), Stool);
    EXPECT_TRUE(StateOf(Master).IsSitDown);
    EXPECT_EQ(heard.Of(Events::OnSendSeatAction).size(), 1u);
    ASSERT_EQ(heard.Of(Events::OnUpdateSeatAction).size(), 1u);
    EXPECT_EQ(std::any_cast<SeatActionType>(heard.Of(Events::OnUpdateSeatAction)[0]), SeatActionType::Sit);
    EXPECT_EQ(sat, 0);  // runs only once the sit animation is left
    EXPECT_EQ(RoomFrames(Room::Code::SeatRequest), 1u);

    // A man sits at the seat's "SitPosMan", raised by the agent's base offset.
    auto* own = Member(Master);
    const auto pos = own->GameObject()->transform()->position();
    const float offset = own->PlayerBehavior()->navMeshAgent ? own->PlayerBehavior()->navMeshAgent->baseOffset() : 0.0f;
    EXPECT_NEAR(pos.x, 4, 1e-3);
    EXPECT_NEAR(pos.y, offset, 1e-3);
    EXPECT_NEAR(pos.z, 3.9, 1e-3);

    ASSERT_TRUE(AdvanceUntil([&] { return sat == 1; }));
    EXPECT_FALSE(actions.IsMasterInSitAction());
    EXPECT_EQ(second, 0);
    EXPECT_EQ(room.Seats().count(Stool), 1u);

    int stood = 0;
    actions.StandUp([&] { ++stood; });
    ASSERT_TRUE(StepUntil([&] { return !actions.IsSit(Master); }));
    EXPECT_FALSE(StateOf(Master).IsSitDown);
    ASSERT_EQ(heard.Of(Events::OnUpdateSeatAction).size(), 2u);
    EXPECT_EQ(std::any_cast<SeatActionType>(heard.Of(Events::OnUpdateSeatAction)[1]), SeatActionType::Stand);
    ASSERT_TRUE(AdvanceUntil([&] { return stood == 1; }));
    EXPECT_TRUE(room.Seats().empty());

    // Not seated: the callback runs at once and nothing is sent.
    int again = 0;
    actions.StandUp([&] { ++again; });
    EXPECT_EQ(again, 1);
}

TEST_F(BallSeatsTest, ASeatAnotherModuleHoldsIsRefusedAndEndsTheTask) {
    ASSERT_TRUE(Joined());
    // Another member's module on the same room server sits on the stool first.
    QuenTest::RawClient other(room.Port());
    const auto frame = [](uint16_t code, Room::Bytes payload) {
        Room::Bytes out;
        Room::AppendU16(out, static_cast<uint16_t>(Room::HeaderSize + payload.size()));
        out.insert(out.end(), {0, 0});
        Room::AppendU16(out, code);
        Room::AppendU64(out, 0);
        Room::AppendU16(out, 0);
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    };
    Room::Bytes registration;
    Room::AppendU32(registration, static_cast<uint32_t>(Fox));
    Room::AppendU8(registration, 3);
    Room::AppendU64(registration, 900001);
    Room::AppendU32(registration, 7);
    other.Send(frame(Room::Code::Register, registration));
    ASSERT_TRUE(StepUntil([&] { return room.Members().size() == 2; }));
    Room::Bytes sit{1};
    Room::AppendU32(sit, Stool);
    other.Send(frame(Room::Code::SeatRequest, sit));
    ASSERT_TRUE(StepUntil([&] { return room.Seats().count(Stool) == 1; }));
    ASSERT_TRUE(StepUntil([] { return ActionManager::Get().IsSit(Fox); }));  // the broadcast reached the module too

    auto& actions = ActionManager::Get();
    int done = 0;
    actions.SitDown(Stool, [&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    EXPECT_FALSE(actions.IsMasterInSitAction());
    EXPECT_FALSE(actions.IsSit(Master));
    EXPECT_TRUE(ToastShown(QuenFramework::LocalizedString::Get("masked_ball_set_not_idle")));
}

TEST_F(BallSeatsTest, RoleActionsPlayWithAndWithoutAPartnerSeat) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnRecvMessage};
    // "Hi" alone: it plays and no chat line is written.
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendAction(1, 0, 0);
    ASSERT_TRUE(StepUntil([] { return Member(Master)->PlayerBehavior()->IsPlayClip(PlayerClip::HashHi); }));
    const size_t lines = heard.Of(Events::OnRecvMessage).size();
    EXPECT_EQ(lines, 0u);

    // "Dance" with Rose on seat 1: the own avatar faces her, dances, and the room reads a line.
    Member(Master)->GameObject()->transform()->SetRotation(TesselEngine::Quaternion::Euler(0, 0, 0));
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendAction(6, 1, Rose);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnRecvMessage).size() == 1; }));
    EXPECT_TRUE(Member(Master)->PlayerBehavior()->IsPlayClip(PlayerClip::HashDance));
    auto* own = Member(Master)->GameObject()->transform();
    auto toward = Member(Rose)->GameObject()->transform()->position() - own->position();
    toward.y = 0;
    EXPECT_GT(TesselEngine::Vector3::Dot(own->forward(), toward) / toward.magnitude(), 0.999f);
    EXPECT_EQ(RoomFrames(Room::Code::ActionRequest), 2u);
}

TEST_F(BallSeatsTest, AHoldHandsInvitationAcceptedAfterTheSyncMakesRoseFollow) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnMemberMaskedBallActionInvite, Events::OnMemberMaskedBallDealActionInvite};
    MaskedBallCppRequest::MaskedBallActionInvite(MaskedBallCppRequest::ActionInviteID::Hands, Rose, MaskedBallCppRequest::SendActionInviteOpType::Invite);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallActionInvite).size() == 1; }));
    EXPECT_TRUE(StateOf(Master).IsInInvite);
    EXPECT_EQ(StateOf(Master).ActionInviteID, 1);
    EXPECT_EQ(StateOf(Master).PeerID, Rose);

    Send(host.Ball()->MemberAnswersInvite(Rose, true));
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 1; }));
    EXPECT_FALSE(StateOf(Master).IsInInvite);
    EXPECT_TRUE(StateOf(Master).IsInHoldHands);
    EXPECT_TRUE(StateOf(Rose).IsInHoldHands);
    EXPECT_EQ(StateOf(Master).PeerID, Rose);
    EXPECT_EQ(StateOf(Rose).PeerID, Master);
    EXPECT_EQ(Member(Rose)->PlayerFollow()->Peer(), Member(Master)->PlayerBehavior());

    // The own user lets go: both are free again.
    MaskedBallCppRequest::MaskedBallDealActionInvite(MaskedBallCppRequest::ActionInviteID::Hands, Rose, MaskedBallCppRequest::ActionInviteDealOpType::Refuse);
    ASSERT_TRUE(StepUntil([&] { return heard.Of(Events::OnMemberMaskedBallDealActionInvite).size() == 2; }));
    EXPECT_FALSE(StateOf(Master).IsInHoldHands);
    EXPECT_FALSE(StateOf(Rose).IsInHoldHands);
    EXPECT_TRUE(ToastShown(QuenFramework::LocalizedString::Get("masked_ball_action_has_cancel")));
}

// Rose's acceptance of the own invitation reaches the module inside the room server's sync: it
// is held, nothing changes and nothing is posted until the sync ends.
class BallSyncInviteTest : public BallSeatsTest {
protected:
    bool AcceptedDuringTheSync(MaskedBallCppRequest::ActionInviteID action) {
        QuenTools::Room::Script script;
        script.Registration.SyncOnSuccess = false;  // the test plays the sync itself
        room.SetScript(script);
        if (!OpenRoom() || !StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; })) return false;
        if (!StepUntil([&] { return room.Members().size() == 1; })) return false;
        room.SendSyncStart();
        heard = std::make_unique<Heard>(std::initializer_list<int>{Events::OnMemberMaskedBallActionInvite, Events::OnMemberMaskedBallDealActionInvite});
        MaskedBallCppRequest::MaskedBallActionInvite(action, Rose, MaskedBallCppRequest::SendActionInviteOpType::Invite);
        if (!StepUntil([&] { return heard->Of(Events::OnMemberMaskedBallActionInvite).size() == 1; })) return false;
        EXPECT_TRUE(StateOf(Master).IsInInvite);

        Send(host.Ball()->MemberAnswersInvite(Rose, true));
        if (!StepUntil([] { return ActionManager::Get().CachedInviteData().size() == 1; })) return false;
        EXPECT_TRUE(heard->Of(Events::OnMemberMaskedBallDealActionInvite).empty());
        EXPECT_TRUE(StateOf(Master).IsInInvite);  // nothing applied yet

        room.SendSyncEnd();
        if (!StepUntil([&] { return heard->Of(Events::OnMemberMaskedBallDealActionInvite).size() == 1; })) return false;
        EXPECT_TRUE(ActionManager::Get().CachedInviteData().empty());
        EXPECT_FALSE(StateOf(Master).IsInInvite);
        return true;
    }
    std::unique_ptr<Heard> heard;
};

TEST_F(BallSyncInviteTest, AHoldHandsAcceptedDuringTheSyncIsAppliedAtItsEnd) {
    ASSERT_TRUE(AcceptedDuringTheSync(MaskedBallCppRequest::ActionInviteID::Hands));
    EXPECT_TRUE(StateOf(Master).IsInHoldHands);
    EXPECT_TRUE(StateOf(Rose).IsInHoldHands);
    EXPECT_EQ(Member(Rose)->PlayerFollow()->Peer(), Member(Master)->PlayerBehavior());
}

TEST_F(BallSyncInviteTest, AnEmbraceAcceptedDuringTheSyncIsAppliedAtItsEnd) {
    ASSERT_TRUE(AcceptedDuringTheSync(MaskedBallCppRequest::ActionInviteID::Embrace));
    EXPECT_TRUE(StateOf(Master).IsInEmbrace);
    EXPECT_TRUE(StateOf(Rose).IsInEmbrace);

    // Rose walks in front of the own avatar, at the distance for a man and a woman, and they embrace.
    auto* own = Member(Master)->GameObject()->transform();
    ASSERT_TRUE(AdvanceUntil([] { return Member(Rose)->PlayerBehavior()->IsPlayClip(PlayerClip::HashEmbraceMutual); }));
    EXPECT_TRUE(Member(Master)->PlayerBehavior()->IsPlayClip(PlayerClip::HashEmbraceMutual));
    const auto rose = Member(Rose)->GameObject()->transform()->position();
    const auto expected = own->position() + own->forward() * 0.45f;
    EXPECT_NEAR(rose.x, expected.x, 0.06);
    EXPECT_NEAR(rose.z, expected.z, 0.06);
}

} // namespace
} // namespace QuenBallTest
