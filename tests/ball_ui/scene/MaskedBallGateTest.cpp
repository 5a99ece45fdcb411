// The room's gate in the booted room: two members walk through it as the room server relays
// their walks. It swings open for the first, stays open while one of them is inside and swings
// shut once the last has walked out; a member who leaves the room while standing in it does
// not keep it open.
#include "tests/ball_ui/support/ActionsFixture.h"

#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/props/GateCtrl.h"
#include "engine/Objects/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QuenBallTest {
namespace {

using ::Modules::MaskedBall::GateCtrl;
using TesselEngine::Vector3;

constexpr uint8_t RoseSeat = 1;
constexpr uint8_t FoxSeat = 3;

// The gate stands at z -8 across the room's south side; its trigger reaches 0.75 m either way.
const Vector3 Before{0, 0, -6};
const Vector3 Beyond{0, 0, -9.5f};

class BallGateTest : public BallSeatsTest {
protected:
    bool JoinedWithGate() {
        if (!Joined()) return false;
        engine->Step(0.02);
        auto* object = TesselEngine::GameObject::Find("Gate");
        gate = object != nullptr ? object->GetComponent<GateCtrl>() : nullptr;
        return gate != nullptr;
    }

    // One relayed pose, waited for until the member's avatar holds it.
    bool Relay(int32_t maskedID, uint8_t seat, bool walking, Vector3 at, float yaw) {
        room.SendWalkBroadcast({Room::WalkEntry::FromPose(seat, walking, 0, at.x, at.y, at.z, yaw)});
        return StepUntil([&] {
            const auto* member = Member(maskedID);
            return member != nullptr && member->TransformCtrl()->CurPacket().IsWalking == walking &&
                   Vector3::Distance(member->TransformCtrl()->CurPacket().Position, at) < 1e-3f;
        });
    }

    // Walks a member to a point as another module's walk reaches this one: a pose every third
    // physics step, 0.09 m apart along a straight line and facing along it, then the stop pose;
    // done once the avatar stands there. After every physics step, watch sees the gate.
    bool WalkTo(int32_t maskedID, uint8_t seat, Vector3 to, const std::function<void()>& watch = {}) {
        const Vector3 from = Member(maskedID)->PlayerBehavior()->transform()->position();
        const Vector3 way{to.x - from.x, 0, to.z - from.z};
        const float yaw = std::atan2(way.x, way.z) * 57.29578f;
        const int poses = std::max(1, static_cast<int>(std::ceil(way.magnitude() / 0.09f)));
        const auto steps = [&](int count) {
            for (int i = 0; i < count; ++i) {
                engine->Step(0.02);
                if (watch) watch();
            }
        };
        for (int i = 1; i <= poses; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(poses);
            if (!Relay(maskedID, seat, true, {from.x + way.x * t, 0, from.z + way.z * t}, yaw)) return false;
            steps(3);
        }
        if (!Relay(maskedID, seat, false, to, yaw)) return false;
        for (int i = 0; i < 300 && !Member(maskedID)->TransformCtrl()->IsStopSync(); ++i) steps(1);
        const Vector3 at = Member(maskedID)->PlayerBehavior()->transform()->position();
        return std::abs(at.x - to.x) + std::abs(at.z - to.z) < 0.05f;
    }

    [[nodiscard]] float LeafYaw(const char* leaf) const {
        const float yaw = gate->transform()->Find(leaf)->localEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
    // Past the leaves' 0.2 s swing.
    void Swing() {
        for (int i = 0; i < 12; ++i) engine->Step(0.02);
    }

    GateCtrl* gate = nullptr;
};

TEST_F(BallGateTest, OpensForTheFirstStaysOpenWhileOneIsInsideAndShutsBehindTheLast) {
    ASSERT_TRUE(JoinedWithGate());
    ASSERT_TRUE(WalkTo(Rose, RoseSeat, Before + Vector3{-0.5f, 0, 0}));
    ASSERT_TRUE(WalkTo(Fox, FoxSeat, Before + Vector3{0.5f, 0, 0}));
    EXPECT_FALSE(gate->IsOpen());

    // Rose walks into the gate and waits there.
    ASSERT_TRUE(WalkTo(Rose, RoseSeat, {-0.5f, 0, -8}));
    EXPECT_TRUE(gate->IsOpen());
    Swing();
    EXPECT_NEAR(LeafYaw(GateCtrl::LeftLeaf), -90, 0.01);
    EXPECT_NEAR(LeafYaw(GateCtrl::RightLeaf), 90, 0.01);

    // Fox follows her in; she walks on through and out while he is still inside.
    ASSERT_TRUE(WalkTo(Fox, FoxSeat, {0.5f, 0, -8}));
    EXPECT_EQ(gate->PlayerCount(), 2u);
    bool shut = false;
    ASSERT_TRUE(WalkTo(Rose, RoseSeat, Beyond + Vector3{-0.5f, 0, 0}, [&] { shut = shut || !gate->IsOpen(); }));
    EXPECT_FALSE(shut);
    EXPECT_EQ(gate->PlayerCount(), 1u);
    EXPECT_NEAR(LeafYaw(GateCtrl::LeftLeaf), -90, 0.01);

    // The last one out: the leaves swing shut.
    ASSERT_TRUE(WalkTo(Fox, FoxSeat, Beyond + Vector3{0.5f, 0, 0}));
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(gate->PlayerCount(), 0u);
    Swing();
    EXPECT_NEAR(LeafYaw(GateCtrl::LeftLeaf), 0, 0.01);
    EXPECT_NEAR(LeafYaw(GateCtrl::RightLeaf), 0, 0.01);
}

TEST_F(BallGateTest, AMemberWhoLeavesTheRoomInsideTheGateLetsItShut) {
    ASSERT_TRUE(JoinedWithGate());
    ASSERT_TRUE(WalkTo(Rose, RoseSeat, Before));
    ASSERT_TRUE(WalkTo(Rose, RoseSeat, {0, 0, -8}));
    ASSERT_TRUE(gate->IsOpen());

    Send(host.Ball()->MemberLeaves(Rose, 3));
    ASSERT_TRUE(StepUntil([] { return Member(Rose) == nullptr; }));
    // Her avatar goes at the end of a frame; the next physics step finds the gate empty.
    engine->Step(0.02);
    engine->Step(0.02);
    EXPECT_EQ(gate->PlayerCount(), 0u);
    EXPECT_FALSE(gate->IsOpen());
    Swing();
    EXPECT_NEAR(LeafYaw(GateCtrl::LeftLeaf), 0, 0.01);
}

} // namespace
} // namespace QuenBallTest
