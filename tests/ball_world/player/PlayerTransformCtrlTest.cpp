// The own avatar's walk packets as the room peer receives them, driven by a finger on the
// on-screen joystick or by placing the avatar: their bytes, their rate, the stop packet and the
// seat that never sends.
#include "tests/ball_world/support/RoomFixture.h"

#include <cmath>
#include <cstdio>

namespace RoomTest {
namespace {

using QuenFramework::API::GRSResponse::PacketDef::QuantizeWalk;
using QuenTools::Room::WalkUpdate;

// The payload the server reads for a pose: walking, hands, x, y, z, yaw, sofa area.
std::string WalkPayloadHex(bool walking, uint8_t hands, Vector3 position, float yaw, bool sofa) {
    std::string hex;
    const auto byte = [&](unsigned value) {
        char text[4];
        std::snprintf(text, sizeof text, "%02X", value & 0xFF);
        if (!hex.empty()) hex += ' ';
        hex += text;
    };
    const auto int32 = [&](int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) byte(bits >> shift);
    };
    byte(walking ? 1 : 0);
    byte(hands);
    int32(QuantizeWalk(position.x));
    int32(QuantizeWalk(position.y));
    int32(QuantizeWalk(position.z));
    int32(QuantizeWalk(yaw));
    byte(sofa ? 1 : 0);
    return hex;
}

float PositiveYaw(const TesselEngine::Transform& t) { return Modules::MaskedBall::PositiveEuler(t.rotation()).y; }

class OwnWalkTest : public RoomFixture {};

// Pushing the joystick up walks away from the camera; every third changed step goes out with
// the pose of that step, and letting go sends the stop pose at once.
TEST_F(OwnWalkTest, JoystickWalkSendsEveryThirdChangedStepAndAStopPacket) {
    struct Case {
        const char* name;
        float cameraYaw;
        Vector2 drag;
        float expectedYaw;
    };
    const Case cases[] = {
        {"up, camera along +z: faces +z", 0, {0, 100}, 0},
        {"right, camera along +z: faces +x", 0, {100, 0}, 90},
        {"up, camera turned to +x: faces +x", 90, {0, 100}, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TesselEngine::Camera::main()->transform()->SetRotation(Quaternion::Euler(0, c.cameraYaw, 0));
        auto* own = MakeAvatar(OwnID, 4, 1, {1, 0, 2});
        auto* ctrl = Ctrl(own);
        Steps(3);  // the camera's yaw is read in the physics step; the spawn pose has gone out
        Flush();
        const size_t from = peer.FrameCount();
        PressJoystick(c.drag);

        // Each packet carries the pose the avatar had in the physics step that sent it, at
        // least three physics steps after the one before.
        std::vector<std::string> expected;
        int stepsSinceSend = 0;
        Vector3 lastSent = ctrl->LastSendPos();
        for (int step = 1; step <= 12; ++step) {
            Steps(1);
            ++stepsSinceSend;
            ASSERT_TRUE(ctrl->IsWalking());
            if (ctrl->LastSendPos() == lastSent) continue;
            lastSent = ctrl->LastSendPos();
            EXPECT_GE(stepsSinceSend, 3) << "step " << step;
            stepsSinceSend = 0;
            expected.push_back(WalkPayloadHex(true, 0, lastSent, PositiveYaw(*own->transform()), false));
        }
        EXPECT_GE(expected.size(), 3u);
        EXPECT_NEAR(PositiveYaw(*own->transform()), c.expectedYaw, 0.01);
        EXPECT_GT(Vector3::Distance(own->transform()->position(), {1, 0, 2}), 0.2f);
        ReleaseJoystick();
        const Vector3 stopped = own->transform()->position();
        Steps(1);
        EXPECT_FALSE(ctrl->IsWalking());
        expected.push_back(WalkPayloadHex(false, 0, stopped, PositiveYaw(*own->transform()), false));
        Flush();

        const auto walks = WalkFrames(from);
        ASSERT_EQ(walks.size(), expected.size());
        for (size_t i = 0; i < walks.size(); ++i) {
            EXPECT_EQ(QuenTools::Room::ToHex(walks[i].Payload), expected[i]) << "frame " << i;
            EXPECT_EQ(walks[i].Length, 35);
        }
        TesselEngine::Object::DestroyImmediate(own->gameObject());
    }
}

// A standing avatar sends nothing; seat 0 never sends a periodic packet, yet its stop packet
// goes out.
TEST_F(OwnWalkTest, SeatZeroWalksWithoutPeriodicPacketsButStillStops) {
    auto* own = MakeAvatar(OwnID, 0, 2, {0, 0, 0});
    Steps(5);
    Flush();
    const size_t from = peer.FrameCount();
    PressJoystick({0, 100});
    Steps(12);
    EXPECT_TRUE(Ctrl(own)->IsWalking());
    EXPECT_GT(own->transform()->position().z, 0.2f);
    Flush();
    EXPECT_TRUE(WalkFrames(from).empty());
    ReleaseJoystick();
    const Vector3 stopped = own->transform()->position();
    Steps(1);
    Flush();
    const auto walks = WalkFrames(from);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(QuenTools::Room::ToHex(walks[0].Payload), WalkPayloadHex(false, 0, stopped, 0, false));
}

// Changes counted over unchanged steps. A pose counts as changed while it is more than
// 0.01 m or 0.01 degree from the pose last sent; the counter keeps its value while the avatar
// stands at that pose, and turning on the spot counts as a change.
TEST_F(OwnWalkTest, ChangedStepsAreCountedAcrossPauses) {
    struct Step {
        float x;    // metres from the start, this step
        float yaw;  // degrees
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<float> sentX;  // the x of each packet
    };
    const Case cases[] = {
        {"three moves in a row", {{0.02f, 0}, {0.04f, 0}, {0.06f, 0}}, {0.06f}},
        {"two moves, back home for four steps, one move", {{0.02f, 0}, {0.04f, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.02f, 0}}, {0.02f}},
        {"two moves, then home", {{0.02f, 0}, {0.04f, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {}},
        {"standing 0.005 m off", {{0.005f, 0}, {0.005f, 0}, {0.005f, 0}, {0.005f, 0}}, {}},
        {"turning 0.2 degrees a step on the spot", {{0, 0.2f}, {0, 0.4f}, {0, 0.6f}}, {0}},
        // Rotations whose quaternions' |dot| exceeds 0.999999 (about 0.16 degrees) count as equal.
        {"turned 0.1 degrees", {{0, 0.1f}, {0, 0.1f}, {0, 0.1f}, {0, 0.1f}}, {}},
        {"six moves", {{0.02f, 0}, {0.04f, 0}, {0.06f, 0}, {0.08f, 0}, {0.1f, 0}, {0.12f, 0}}, {0.06f, 0.12f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* own = MakeAvatar(OwnID, 3, 1, {0, 0, 0});
        auto* ctrl = Ctrl(own);
        Steps(2);
        Flush();
        const size_t from = peer.FrameCount();
        for (const auto& step : c.steps) {
            ctrl->ForceModifyPosition({step.x, 0, 0}, {0, step.yaw, 0}, false);
            Steps(1);
        }
        Flush();
        const auto walks = WalkFrames(from);
        ASSERT_EQ(walks.size(), c.sentX.size());
        for (size_t i = 0; i < walks.size(); ++i) {
            const auto* update = walks[i].As<WalkUpdate>();
            ASSERT_NE(update, nullptr);
            EXPECT_FALSE(update->IsWalking);
            EXPECT_EQ(update->X, QuantizeWalk(c.sentX[i]));
        }
        TesselEngine::Object::DestroyImmediate(own->gameObject());
    }
}

// Another member's avatar never sends, whatever moves it.
TEST_F(OwnWalkTest, OtherMembersAvatarsNeverSend) {
    auto* other = MakeAvatar(20002, 5, 2, {0, 0, 0});
    Flush();
    const size_t from = peer.FrameCount();
    for (int i = 1; i <= 6; ++i) {
        Ctrl(other)->ForceModifyPosition({0.1f * static_cast<float>(i), 0, 0}, {0, 0, 0}, true);
        Steps(1);
    }
    Ctrl(other)->SendPacket({1, 0, 0}, {0, 0, 0}, true);
    Flush();
    EXPECT_TRUE(WalkFrames(from).empty());
}

} // namespace
} // namespace RoomTest
