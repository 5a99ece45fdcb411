// Another member's avatar replaying the walk packets its owner's client sends: the facing it
// takes, the 5 m snap, the final glide to the stop pose, and the suspension while an activity
// drives it.
#include "tests/ball_world/support/RoomFixture.h"
#include "support/LogCapture.h"

#include <cmath>

namespace RoomTest {
namespace {

class RemoteReplayTest : public RoomFixture {
protected:
    static SyncWalkPacket Packet(Vector3 position, float yaw, bool walking, uint8_t hands = 0) {
        return SyncWalkPacket(position, {0, yaw, 0}, 5, walking, false, hands);
    }
    // Flat distance from the avatar to a point.
    static float Gap(PlayerBehavior* avatar, Vector3 point) {
        Vector3 d = point - avatar->transform()->position();
        d.y = 0;
        return d.magnitude();
    }
};

// A walking packet farther than 5 m away places the avatar on it at once; nearer, the avatar
// walks on along the packet's facing at its walk animation's speed.
TEST_F(RemoteReplayTest, FarTargetsSnapNearOnesAreWalkedTo) {
    struct Case {
        const char* name;
        float distance;
        bool snaps;
    };
    const Case cases[] = {{"5.5 m: snapped", 5.5f, true}, {"4.9 m: walks on", 4.9f, false}, {"1 m: walks on", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenTest::LogCapture log;
        auto* other = MakeAvatar(20002, 5, 2, {0, 0, 0});
        const Vector3 target{c.distance, 0, 0};
        Ctrl(other)->OnServerToClientSync(Packet(target, 90, true));
        Steps(3);
        EXPECT_EQ(log.Contains("MaskedBall OnAnimatorMove Force Sync"), c.snaps);
        if (c.snaps) {
            EXPECT_LT(Gap(other, target), 0.05f);
        } else {
            EXPECT_GT(other->transform()->position().x, 0.01f);  // along its facing, +x
            EXPECT_LT(Gap(other, target), c.distance);
        }
        EXPECT_NEAR(Modules::MaskedBall::PositiveEuler(other->transform()->rotation()).y, 90, 0.01);
        EXPECT_TRUE(other->IsPlayClip(PlayerClip::HashWalk));
        TesselEngine::Object::DestroyImmediate(other->gameObject());
    }
}

// A stop packet while the avatar walks: it glides, closing 4 x the step length (8 %) of the
// remaining way each physics step, then plays "idle" within 0.01 m and waits for the next packet.
TEST_F(RemoteReplayTest, StopPacketGlidesToTheStopPoseThenIdles) {
    struct Case {
        const char* name;
        float remaining;
    };
    const Case cases[] = {{"1 m short", 1}, {"0.5 m short", 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* other = MakeAvatar(20002, 5, 2, {0, 0, 0});
        auto* ctrl = Ctrl(other);
        ctrl->OnServerToClientSync(Packet({3, 0, 0}, 90, true));
        Steps(5);
        const Vector3 stop = other->transform()->position() + Vector3{c.remaining, 0, 0};
        ctrl->OnServerToClientSync(Packet(stop, 90, false));
        Steps(1);  // the animation move sees the stop
        int glideSteps = 0;
        float before = Gap(other, stop);
        while (!ctrl->IsStopSync() && glideSteps < 200) {
            Steps(1);
            ++glideSteps;
            const float now = Gap(other, stop);
            if (!ctrl->IsStopSync()) {
                EXPECT_NEAR(now, before * 0.92f, 1e-4f) << "step " << glideSteps;
            }
            before = now;
        }
        ASSERT_TRUE(ctrl->IsStopSync());
        // The glide ends within 0.01 m; the same frame's animation move may still carry the
        // fading walk on by less than one step of it.
        EXPECT_LE(Gap(other, stop), 0.0101f + 0.03f);
        const int expectedSteps = static_cast<int>(std::ceil(std::log(0.01 / c.remaining) / std::log(0.92)));
        EXPECT_NEAR(glideSteps, expectedSteps, 1);
        Steps(5);
        EXPECT_TRUE(other->IsPlayClip(PlayerClip::HashIdle));
        const Vector3 rest = other->transform()->position();
        Steps(10);
        EXPECT_EQ(other->transform()->position(), rest);  // suspended: no correction, no walk
        TesselEngine::Object::DestroyImmediate(other->gameObject());
    }
}

// While an activity keeps the avatar from walking, a packet only becomes its latest target.
TEST_F(RemoteReplayTest, PacketsForAnAvatarThatMayNotWalkOnlySuspendIt) {
    using Modules::MaskedBall::PlayerState;
    struct Case {
        const char* name;
        bool PlayerState::*flag;
    };
    const Case cases[] = {{"seated", &PlayerState::IsSitDown}, {"following a leader", &PlayerState::IsFollowTarget}, {"drinking", &PlayerState::IsDrink}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* other = MakeAvatar(20002, 5, 2, {0, 0, 0});
        other->state.*c.flag = true;
        auto* ctrl = Ctrl(other);
        ctrl->OnServerToClientSync(Packet({2, 0, 0}, 90, true));
        Steps(10);
        EXPECT_TRUE(ctrl->IsStopSync());
        EXPECT_FALSE(ctrl->IsWalking());
        EXPECT_EQ(other->transform()->position(), (Vector3{0, 0, 0}));
        EXPECT_LT(Modules::MaskedBall::RotationAngle(other->transform()->rotation(), Quaternion::identity()), 0.01f);
        EXPECT_EQ(ctrl->CurPacket().Position, (Vector3{2, 0, 0}));
        TesselEngine::Object::DestroyImmediate(other->gameObject());
    }
}

// A standing packet turns the avatar to its facing and moves nothing.
TEST_F(RemoteReplayTest, StandingPacketsTurnTheAvatar) {
    auto* other = MakeAvatar(20002, 5, 2, {1, 0, 1});
    Ctrl(other)->OnServerToClientSync(Packet({1, 0, 1}, 135, false));
    Steps(3);
    EXPECT_NEAR(Modules::MaskedBall::PositiveEuler(other->transform()->rotation()).y, 135, 0.01);
    EXPECT_LT(Gap(other, {1, 0, 1}), 1e-4f);
    EXPECT_FALSE(other->IsPlayClip(PlayerClip::HashWalk));
}

// The hands state of a leader's packet as its follower reads it, and its reset.
TEST_F(RemoteReplayTest, HandsStateIsMirroredForTheFollower) {
    auto* other = MakeAvatar(20002, 5, 2, {0, 0, 0});
    auto* ctrl = Ctrl(other);
    const std::pair<uint8_t, PlayerFollow::LeftAndRight> cases[] = {
        {0, PlayerFollow::LeftAndRight::Nan}, {1, PlayerFollow::LeftAndRight::Right}, {2, PlayerFollow::LeftAndRight::Left}, {7, PlayerFollow::LeftAndRight::Nan}};
    for (const auto& [hands, side] : cases) {
        SCOPED_TRACE(static_cast<int>(hands));
        ctrl->OnServerToClientSync(Packet({0, 0, 0}, 0, false, hands));
        EXPECT_EQ(ctrl->GetLeftAndRight(), static_cast<int32_t>(side));
        ctrl->CancelSpeed();
        EXPECT_EQ(ctrl->GetLeftAndRight(), 0);
    }
}

} // namespace
} // namespace RoomTest
