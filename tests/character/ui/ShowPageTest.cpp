// The show page and the scene's camera gesture as a finger meets them: the name, the edit button
// for the signed-in user only, horizontal drags that turn the avatar, the dead zone, and the
// dress-up page's pinches and vertical drags within the camera stand's limits.
#include "tests/character/support/CharacterPagesFixture.h"

#include "character/avatar/CharacterXmlConfigManager.h"
#include "engine/Rendering/Camera.h"

#include <cmath>

namespace QuenCharacterTest {
namespace {

constexpr int Profile = 2;

class ShowPageTest : public CharacterPagesTest {
protected:
    static float AvatarYaw() {
        auto angles = TesselEngine::GameObject::Find("Character")->transform()->rotation().eulerAngles();
        return angles.y > 180 ? angles.y - 360 : angles.y;
    }
    static CameraMoveGesture& Gesture() { return *World().GetCameraMoveGesture(); }
    static TesselEngine::Vector3 CameraAt() { return TesselEngine::Camera::main()->transform()->position(); }
};

TEST_F(ShowPageTest, OwnPageNamesTheUserAndItsEditButtonOpensTheDressUpPage) {
    ASSERT_TRUE(Start({.module = Profile}));
    auto* show = Top<ShowViewController>();
    ASSERT_NE(show, nullptr) << "from the profile the show page comes first";
    ASSERT_TRUE(StepUntil([&] { return TextOf(show->NavView()->Name) == "Leo"; }));
    EXPECT_FALSE(Gesture().EnableZoom);
    EXPECT_FALSE(Gesture().EnableVerticalMove);
    ASSERT_TRUE(Shown(show->EditButtonView()->ShowBtn));
    TapOn(show->EditButtonView()->ShowBtn);
    EXPECT_NE(Top<CharacterViewController>(), nullptr);
    EXPECT_EQ(Screens().Count(), 1) << "the dress-up page replaces the show page";
    EXPECT_TRUE(Gesture().EnableZoom);
    EXPECT_TRUE(Gesture().EnableVerticalMove);
    ASSERT_TRUE(StepUntil([this] {
        for (const auto& request : web.Requests()) {
            if (request.Path == "/trace/temp") return true;
        }
        return false;
    }));
    for (const auto& request : web.Requests()) {
        if (request.Path != "/trace/temp") continue;
        EXPECT_NE(request.Param("json").find("\"tag_id\":225"), std::string::npos) << request.Param("json");
    }
}

TEST_F(ShowPageTest, AnotherUsersPageHasNoEditButton) {
    ASSERT_TRUE(Start({.user = Friend, .module = Profile}));
    auto* show = Top<ShowViewController>();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(StepUntil([&] { return TextOf(show->NavView()->Name) == "Mia"; }));
    EXPECT_FALSE(Shown(show->EditButtonView()->ShowBtn));
}

TEST_F(ShowPageTest, DragsTurnTheAvatarOutsideTheDeadZoneOnly) {
    ASSERT_TRUE(Start({.module = Profile}));
    ASSERT_NE(Top<ShowViewController>(), nullptr);
    const auto camera = CameraAt();
    const float before = AvatarYaw();

    Drag({540, 1300}, {0.0625f, 0}, 8);  // 0.5 screen units from the touch-down point at most
    EXPECT_EQ(Gesture().CurDirection(), CameraMoveGesture::Direction::Unknow);
    EXPECT_FLOAT_EQ(AvatarYaw(), before);

    Drag({540, 1300}, {40, 5}, 5);  // to the right
    EXPECT_LT(AvatarYaw(), -1) << "a drag to the right turns the avatar the other way";
    EXPECT_FLOAT_EQ(Gesture().CurRotY(), AvatarYaw());
    const float turned = AvatarYaw();

    Drag({540, 1300}, {20, 20}, 5);  // |dx| equal to |dy| counts as vertical
    EXPECT_EQ(Gesture().CurDirection(), CameraMoveGesture::Direction::Vertical);
    EXPECT_FLOAT_EQ(AvatarYaw(), turned);
    EXPECT_FLOAT_EQ(CameraAt().y, camera.y) << "the show page never moves the camera vertically";

    Pinch(100, 5);
    EXPECT_FLOAT_EQ(CameraAt().z, camera.z) << "nor zooms";
}

// The limits are the face stand's on the face tab and the wear stand's otherwise: depth between its
// MinPos.z and MaxPos.z, and a height range that narrows to Pos.y at MaxPos.z.
TEST_F(ShowPageTest, PinchesAndVerticalDragsStayWithinTheStandsLimits) {
    ASSERT_TRUE(Start({}));
    auto* page = Top<CharacterViewController>();
    ASSERT_NE(page, nullptr);
    const int32_t type = page->CurTypeIndex();
    ASSERT_TRUE(type == 0 || type == 1) << type;
    CharacterCameraStandConfig stand;
    ASSERT_TRUE(CharacterXmlConfigManager::Get().TryGetCameraStandConfig(type, stand));
    EXPECT_FLOAT_EQ(CameraAt().z, stand.Pos.z) << "the tab's stand";
    EXPECT_FLOAT_EQ(Gesture().CurRotY(), 0) << "the stored yaw starts at 0 on every stand";

    Pinch(-60, 3);  // together: the camera backs off up to MaxPos.z
    EXPECT_FLOAT_EQ(Gesture().CurPosZ(), stand.MaxPos.z);
    EXPECT_FLOAT_EQ(CameraAt().z, stand.MaxPos.z);
    EXPECT_FLOAT_EQ(CameraAt().y, stand.Pos.y) << "the height range collapses to Pos.y";
    Drag({540, 1300}, {0, -100}, 10);
    EXPECT_FLOAT_EQ(CameraAt().y, stand.Pos.y);

    Pinch(100, 10);
    EXPECT_FLOAT_EQ(Gesture().CurPosZ(), stand.MinPos.z);
    Drag({540, 1300}, {0, -100}, 10);  // downwards raises the camera
    EXPECT_FLOAT_EQ(CameraAt().y, stand.MaxPos.y);
    Drag({540, 1300}, {0, 100}, 20);
    EXPECT_FLOAT_EQ(CameraAt().y, stand.MinPos.y);

    // A third finger stops pinching.
    TesselEngine::InputScript::QueueTouch(2, TesselEngine::TouchPhase::Began, {300, 1500});
    engine->Step(0.02);
    Pinch(-60, 3);
    TesselEngine::InputScript::QueueTouch(2, TesselEngine::TouchPhase::Ended, {300, 1500});
    engine->Step(0.02);
    EXPECT_FLOAT_EQ(Gesture().CurPosZ(), stand.MinPos.z);
}

} // namespace
} // namespace QuenCharacterTest
