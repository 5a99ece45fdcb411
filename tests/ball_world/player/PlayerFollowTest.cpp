// Hand-holding pairs on the room's floor: the follower's side from the leader's hands state or
// from where it stands, its walk to the leader's side, hand IK by height and hand distance, the
// alignment of its facing, and the chance animation it sends while the leader stands.
#include "tests/ball_world/support/RoomFixture.h"

#include <optional>

namespace RoomTest {
namespace {

using Side = PlayerFollow::LeftAndRight;

class PlayerFollowTest : public RoomFixture {
protected:
    // A leader at the origin facing +z and a follower at the given place, paired.
    void Pair(Vector3 followerAt, uint8_t leaderHands = 0, int32_t followerID = 20003, int32_t followerGender = 2) {
        leader = MakeAvatar(20002, 5, 2, {0, 0, 0});
        Ctrl(leader)->OnServerToClientSync(SyncWalkPacket({0, 0, 0}, {0, 0, 0}, 5, false, false, leaderHands));
        follower = MakeAvatar(followerID, 6, followerGender, followerAt);
        Follow(follower)->SetFollowTarget(leader);
    }
    // Steps until the follower stands beside its leader.
    void UntilBeside() {
        for (int i = 0; i < 500 && Follow(follower)->followState != PlayerFollow::FollowState::Follow; ++i) Steps(1);
        ASSERT_EQ(Follow(follower)->followState, PlayerFollow::FollowState::Follow);
    }
    [[nodiscard]] size_t ChanceActions(size_t from) const {
        size_t count = 0;
        const auto frames = peer.Frames();
        for (size_t i = from; i < frames.size(); ++i) {
            const auto* action = frames[i].As<QuenTools::Room::ActionRequest>();
            if (action != nullptr && action->ActionID >= 21 && action->ActionID <= 24) ++count;
        }
        return count;
    }

    PlayerBehavior* leader = nullptr;
    PlayerBehavior* follower = nullptr;
};

// The leader's stored hands state decides the side; without one, where the follower stands
// does; in line with the leader's facing nothing does, and there is no point to walk to.
TEST_F(PlayerFollowTest, SideComesFromTheHandsStateOrFromGeometry) {
    struct Case {
        const char* name;
        uint8_t hands;
        Vector3 followerAt;
        Side side;
        std::optional<Vector3> point;
    };
    const Case cases[] = {
        {"hands state 2 (Left for the follower): leader's right", 2, {-1, 0, 0}, Side::Left, Vector3{0.6f, 0, 0}},
        {"hands state 1 (Right for the follower): leader's left", 1, {1, 0, 0}, Side::Right, Vector3{-0.6f, 0, 0}},
        {"no hands state, standing right of the leader", 0, {1, 0, 0.5f}, Side::Left, Vector3{0.6f, 0, 0}},
        {"no hands state, standing left of the leader", 0, {-1, 0, -0.5f}, Side::Right, Vector3{-0.6f, 0, 0}},
        {"no hands state, in front of the leader", 0, {0, 0, 2}, Side::Nan, std::nullopt},
        {"no hands state, on the leader", 0, {0, 0, 0}, Side::Nan, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pair(c.followerAt, c.hands);
        const auto point = Follow(follower)->GetFollowTarget();
        EXPECT_EQ(Follow(follower)->CutLeftAndRight(), c.side);
        const Side mirrored = c.side == Side::Left ? Side::Right : c.side == Side::Right ? Side::Left : Side::Nan;
        EXPECT_EQ(Follow(leader)->CutLeftAndRight(), mirrored);
        ASSERT_EQ(point.has_value(), c.point.has_value());
        if (point) {
            EXPECT_LT(Vector3::Distance(*point, *c.point), 1e-4f);
        }
        TesselEngine::Object::DestroyImmediate(follower->gameObject());
        TesselEngine::Object::DestroyImmediate(leader->gameObject());
    }
}

// A follower whose side cannot be decided stays where it is while its leader walks; one beside
// the leader walks to its side.
TEST_F(PlayerFollowTest, FollowerWithoutASideKeepsItsPlace) {
    struct Case {
        const char* name;
        Vector3 followerAt;
        bool moves;
    };
    const Case cases[] = {{"in line with the leader's facing", {0, 0, 1.5f}, false}, {"right of the leader", {1.5f, 0, 0.5f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pair(c.followerAt);
        auto* follow = Follow(follower);
        follow->followState = PlayerFollow::FollowState::Follow;  // beside the leader already
        Ctrl(leader)->isWalking = true;
        Steps(10);
        const float moved = Vector3::Distance(follower->transform()->position(), c.followerAt);
        if (c.moves) {
            EXPECT_GT(moved, 0.05f);
        } else {
            EXPECT_LT(moved, 1e-4f);
        }
        TesselEngine::Object::DestroyImmediate(follower->gameObject());
        TesselEngine::Object::DestroyImmediate(leader->gameObject());
    }
}

// The follower walks over the mesh to the point 0.6 m left of its leader, then stands beside it
// with hand IK on for both, hands held on the sides where they meet.
TEST_F(PlayerFollowTest, FollowerWalksToTheLeadersLeftAndTakesItsHand) {
    Pair({-2, 0, -1});
    EXPECT_TRUE(follower->state.IsFollowTarget);
    EXPECT_EQ(Follow(leader)->playerState, PlayerFollow::PlayerState::Initiator);
    EXPECT_EQ(Follow(follower)->playerState, PlayerFollow::PlayerState::Follower);
    Steps(1);
    EXPECT_TRUE(follower->IsPlayClip(PlayerClip::HashWalk));
    EXPECT_FALSE(Follow(follower)->IsOpenIK());
    UntilBeside();
    EXPECT_LE(Vector3::Distance(follower->transform()->position(), {-0.6f, 0, 0}), 0.1f + 0.05f);
    EXPECT_TRUE(Follow(follower)->IsOpenIK());
    EXPECT_TRUE(Follow(leader)->IsOpenIK());
    EXPECT_TRUE(Follow(leader)->IsTargetFollow());
}

// Hand IK is off while the partners' heights differ by 0.2 m or more, and comes back with its
// weight rising from 0 to 1 over a second once they are level and their hands meet.
TEST_F(PlayerFollowTest, HandIKFollowsHeightAndHandDistance) {
    Pair({-0.6f, 0, 0});
    UntilBeside();
    Steps(60);
    EXPECT_FLOAT_EQ(Follow(follower)->WeightValue(), 1);

    struct Case {
        const char* name;
        Vector3 leaderAt;
        bool ik;
    };
    const Case cases[] = {
        {"leader 0.25 m higher", {0, 0.25f, 0}, false},
        {"leader 0.1 m higher, hands together", {0, 0.1f, 0}, true},
        {"level, hands 0.5 m apart", {0.5f, 0, 0}, false},
        {"level, hands together", {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        leader->transform()->SetPosition(c.leaderAt);
        Steps(1);
        EXPECT_EQ(Follow(follower)->IsOpenIK(), c.ik);
        EXPECT_EQ(Follow(leader)->IsOpenIK(), c.ik);
    }
    // Back on after being off: the weight starts again from 0.
    EXPECT_LT(Follow(follower)->WeightValue(), 0.1f);
    Steps(25);
    EXPECT_NEAR(Follow(follower)->WeightValue(), 0.52f, 0.03f);
    Steps(30);
    EXPECT_FLOAT_EQ(Follow(follower)->WeightValue(), 1);
}

// A follower turned 25 degrees from its leader turns towards it, 20 % of the way a step, until
// within 2 degrees, walking meanwhile; a follower 10 degrees off is left as it is.
TEST_F(PlayerFollowTest, FollowerAlignsItsFacingWithTheLeader) {
    struct Case {
        const char* name;
        float yaw;
        bool aligns;
    };
    const Case cases[] = {{"25 degrees off", 25, true}, {"10 degrees off", 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pair({-0.6f, 0, 0});
        UntilBeside();
        Steps(5);
        follower->transform()->SetRotation(Quaternion::Euler(0, c.yaw, 0));
        Steps(1);
        EXPECT_EQ(Follow(follower)->IsSyncRot(), c.aligns);
        int steps = 1;
        const auto angleNow = [&] {
            return Modules::MaskedBall::RotationAngle(follower->transform()->rotation(), leader->transform()->rotation());
        };
        while (Follow(follower)->IsSyncRot() && steps < 100) {
            if (angleNow() > 2) {
                EXPECT_TRUE(follower->IsPlayClip(PlayerClip::HashWalk)) << "step " << steps;
            }
            Steps(1);
            ++steps;
        }
        const float angle = Modules::MaskedBall::RotationAngle(follower->transform()->rotation(), leader->transform()->rotation());
        if (c.aligns) {
            EXPECT_LE(angle, 2.0f);
            EXPECT_NEAR(steps, 12, 1);  // 25 x 0.8^n <= 2
        } else {
            EXPECT_NEAR(angle, c.yaw, 0.01f);
        }
        TesselEngine::Object::DestroyImmediate(follower->gameObject());
        TesselEngine::Object::DestroyImmediate(leader->gameObject());
    }
}

// The own follower beside a standing leader draws once a second from 10 s after the last chance
// animation; a draw below the ratio sends the side's chance action to the room server.
TEST_F(PlayerFollowTest, ChanceAnimationIsSentAtTheEarliestTenSecondsApart) {
    struct Case {
        const char* name;
        int ratio;
        size_t sentBy10s, sentBy10_1s, sentBy20s, sentBy20_1s;
    };
    const Case cases[] = {{"always", 100, 0, 1, 1, 2}, {"never", 0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pair({-0.6f, 0, 0}, 0, OwnID, 1);
        Follow(follower)->chanceAnimRatio = c.ratio;
        UntilBeside();
        Flush();
        const size_t from = peer.FrameCount();
        const auto sentAfter = [&](int steps) {
            Steps(steps);
            Flush();
            return ChanceActions(from);
        };
        // The clocks are summed from 0.02 s steps: the bounds are checked a few steps either side.
        EXPECT_EQ(sentAfter(490), c.sentBy10s);
        EXPECT_EQ(sentAfter(30), c.sentBy10_1s);
        EXPECT_EQ(sentAfter(460), c.sentBy20s);
        EXPECT_EQ(sentAfter(40), c.sentBy20_1s);
        if (c.sentBy20_1s > 0) {
            // Standing at the leader's left, the follower holds with its right hand: a mixed pair
            // sends the left-hand chance state's action.
            const auto frames = peer.Frames();
            const QuenTools::Room::ActionRequest* last = nullptr;
            for (size_t i = from; i < frames.size(); ++i) {
                if (const auto* a = frames[i].As<QuenTools::Room::ActionRequest>(); a != nullptr && a->ActionID != 0) last = a;
            }
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->ActionID, 23);
            EXPECT_EQ(last->PeerSeatID, 0);
        }
        TesselEngine::Object::DestroyImmediate(follower->gameObject());
        TesselEngine::Object::DestroyImmediate(leader->gameObject());
    }
}

// A received chance animation plays only on the side it was made for, and never without IK.
TEST_F(PlayerFollowTest, ChanceAnimationFitsOnlyItsSide) {
    Pair({1, 0, 0.5f});
    auto* follow = Follow(follower);
    (void)follow->GetFollowTarget();  // right of the leader: holds with its left hand
    ASSERT_EQ(follow->CutLeftAndRight(), Side::Left);
    struct Case {
        const char* name;
        int hash;
        bool ik;
        bool plays;
    };
    const Case cases[] = {
        {"right-hand chance on the left side", PlayerClip::HashGayHandRChance, true, true},
        {"mixed right-hand chance", PlayerClip::HashHeterosexualHandRChance, true, true},
        {"left-hand chance on the left side", PlayerClip::HashGayHandLChance, true, false},
        {"another state", PlayerClip::HashHi, true, false},
        {"IK off", PlayerClip::HashGayHandRChance, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        follow->SetIsOpenIK(c.ik);
        EXPECT_EQ(follow->IfPlayChanceAnim(c.hash), c.plays);
    }
}

// Ending the pair: the follower's agent is switched off and it plays the hand stops and idle;
// the leader only loses its side, its role and its hand IK.
TEST_F(PlayerFollowTest, CancelHoldHandsEndsThePair) {
    Pair({-0.6f, 0, 0}, 1);
    UntilBeside();
    Steps(3);
    Follow(follower)->CancelHoldHands();
    Steps(3);
    EXPECT_FALSE(follower->state.IsFollowTarget);
    EXPECT_FALSE(follower->GetComponent<TesselEngine::NavMeshAgent>()->enabled());
    EXPECT_TRUE(follower->IsPlayClip(PlayerClip::HashIdle));
    EXPECT_TRUE(follower->IsPlayClip(PlayerClip::HashMaskStopLeft));
    EXPECT_TRUE(follower->IsPlayClip(PlayerClip::HashMaskStopRight));
    EXPECT_EQ(Follow(follower)->Peer(), nullptr);
    EXPECT_EQ(Follow(follower)->playerState, PlayerFollow::PlayerState::Nan);
    EXPECT_EQ(Follow(leader)->playerState, PlayerFollow::PlayerState::Nan);
    EXPECT_EQ(Follow(leader)->CutLeftAndRight(), Side::Nan);
    EXPECT_EQ(Ctrl(leader)->GetLeftAndRight(), 0);
    // A second cancel without a partner changes nothing.
    Follow(follower)->CancelHoldHands();
    EXPECT_EQ(Follow(follower)->followState, PlayerFollow::FollowState::Nan);
}

} // namespace
} // namespace RoomTest
