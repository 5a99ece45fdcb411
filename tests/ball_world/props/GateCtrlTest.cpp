// A gate of the room: its leaves swing open over 0.2 s when the first avatar walks into its
// trigger, stay open while any avatar is inside, and swing shut when the last one has left.
#include "ball/world/props/GateCtrl.h"

#include "engine/Tween/Tweens.h"
#include "tests/ball_world/support/PropsRoomFixture.h"

#include <gtest/gtest.h>

namespace PropsTest {
namespace {

using Modules::MaskedBall::GateCtrl;
using TesselEngine::Vector3;

constexpr const char* GateTemplate = R"({"name": "Gate", "layer": 2, "components": [
    {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 1]}, {"type": "GateCtrl"}],
  "children": [{"name": "changjing_bataimen_01"}, {"name": "changjing_bataimen_02"}]})";

constexpr const char* AvatarTemplate = R"({"name": "Avatar", "tag": "Player", "components": [
    {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.25, "height": 1.8}]})";

class GateCtrlTest : public PropsRoomFixture {
protected:
    void SetUp() override {
        PropsRoomFixture::SetUp();
        TesselEngine::Tweening::Tweens::Init();
        gate = TesselEngine::TemplateReader::Instantiate(GateTemplate)->GetComponent<GateCtrl>();
        engine->Step(0.02);
    }
    GameObject* Avatar(Vector3 at, const char* tag = "Player") {
        auto* avatar = TesselEngine::TemplateReader::Instantiate(AvatarTemplate);
        avatar->SetTag(tag);
        avatar->transform()->SetPosition(at);
        return avatar;
    }
    // Physics steps with the clock moving.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine->Step(0.02);
    }
    [[nodiscard]] float Yaw(const char* leaf) const {
        return gate->transform()->Find(leaf)->localEulerAngles().y;
    }
    [[nodiscard]] static float Normalised(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

    GateCtrl* gate = nullptr;
    const Vector3 inside{0, 0, 0};
    const Vector3 outside{0, 0, 6};
};

TEST_F(GateCtrlTest, StaysOpenUntilTheLastAvatarHasLeft) {
    EXPECT_FALSE(gate->IsOpen());
    auto* first = Avatar(outside);
    auto* second = Avatar(outside);
    Steps(2);

    first->transform()->SetPosition(inside);
    Steps(1);
    EXPECT_TRUE(gate->IsOpen());
    Steps(11);  // the 0.2 s swing is over
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::LeftLeaf)), -90, 0.01);
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::RightLeaf)), 90, 0.01);

    second->transform()->SetPosition(inside);
    Steps(1);
    first->transform()->SetPosition(outside);
    Steps(12);
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(gate->PlayerCount(), 1u);
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::LeftLeaf)), -90, 0.01);

    second->transform()->SetPosition(outside);
    Steps(1);
    EXPECT_FALSE(gate->IsOpen());
    Steps(11);
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::LeftLeaf)), 0, 0.01);
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::RightLeaf)), 0, 0.01);
}

// An avatar destroyed while inside (its member left the room there) never leaves the trigger
// as far as the physics tells; the gate counts it gone and shuts when nobody else is inside.
TEST_F(GateCtrlTest, AnAvatarDestroyedInsideNoLongerHoldsTheGateOpen) {
    auto* first = Avatar(outside);
    auto* second = Avatar(outside);
    Steps(2);
    first->transform()->SetPosition(inside);
    second->transform()->SetPosition(inside);
    Steps(1);
    ASSERT_EQ(gate->PlayerCount(), 2u);

    TesselEngine::Object::Destroy(first);
    Steps(2);
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(gate->PlayerCount(), 1u);

    TesselEngine::Object::Destroy(second);
    Steps(2);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(gate->PlayerCount(), 0u);
    Steps(11);
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::LeftLeaf)), 0, 0.01);

    // The next avatar to walk in opens it again.
    auto* third = Avatar(outside);
    Steps(1);
    third->transform()->SetPosition(inside);
    Steps(1);
    EXPECT_TRUE(gate->IsOpen());
}

TEST_F(GateCtrlTest, TheSwingTakesAFifthOfASecond) {
    auto* avatar = Avatar(outside);
    Steps(2);
    avatar->transform()->SetPosition(inside);
    Steps(1);
    Steps(4);  // under 0.1 s into the swing
    const float halfway = Normalised(Yaw(GateCtrl::LeftLeaf));
    EXPECT_LT(halfway, -1);
    EXPECT_GT(halfway, -89);
}

TEST_F(GateCtrlTest, ObjectsThatAreNoAvatarsLeaveItShut) {
    auto* crate = Avatar(outside, "Untagged");
    Steps(2);
    crate->transform()->SetPosition(inside);
    Steps(12);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::LeftLeaf)), 0, 0.01);
}

TEST_F(GateCtrlTest, SettingTheStateSwingsTheLeaves) {
    gate->SetIsOpen(true);
    EXPECT_TRUE(gate->IsOpen());
    Steps(12);
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::RightLeaf)), 90, 0.01);
    gate->SetIsOpen(false);
    Steps(12);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_NEAR(Normalised(Yaw(GateCtrl::RightLeaf)), 0, 0.01);
}

} // namespace
} // namespace PropsTest
