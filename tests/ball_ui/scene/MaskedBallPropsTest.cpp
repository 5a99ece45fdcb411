// The room's props in the shipped scene over the peers: the stage music drawn from the room's
// audio table once the own avatar is in, the sound switch, the picture quality on the main
// camera and the floor, the camera rig following the own avatar within its limits, the gate
// shut until someone walks in, and the dice sign's tap.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/props/CameraSetting.h"
#include "ball/world/props/GateCtrl.h"
#include "ball/world/props/LookAtScene.h"
#include "ball/world/props/MaskedBallSettingManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Input/Input.h"
#include "engine/Kits/CameraRig/FreeLook.h"
#include "engine/Kits/Cloth/OrbitCamera.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Rendering/Camera.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "uikit/fx/PlanarReflection.h"
#include "uikit/fx/PostProcessing.h"
#include "tests/uikit/support/FrameLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QuenBallTest {
namespace {

using ::Modules::MaskedBall::AudioSourcesManager;
using ::Modules::MaskedBall::CameraSetting;
using ::Modules::MaskedBall::GateCtrl;
using ::Modules::MaskedBall::MaskedBallSettingManager;
using ::Modules::MaskedBall::PlayerController;
using FreeLook = TesselEngine::Kits::CameraRig::FreeLook;

// Each test boots the shipped scene through Joined, then drives one prop directly and reads back
// what changed. Nothing is mocked between the test and the engine's objects, so the lookups go by
// the object names used in the scene.
class PropsTest : public BallSceneTest {
protected:
    void TearDown() override {
        // The engine lives for the process: the sound switch of one test stays out of the next.
        if (SceneControllerManager::Get<MaskedBallSceneController>() != nullptr) {
            // The preferences outlive the scene, so both keys go before the base TearDown runs.
            // Without a scene controller the clean-up is skipped.
            auto& prefs = QuenFramework::Storage::UserSpacePrefs::Get();
            for (const char* key : {"MaskedBallVolumeToggle", "MaskedBallVolume"}) prefs.DeleteKey(key);
        }
        BallSceneTest::TearDown();
    }
    bool Joined() {
        if (!OpenRoom()) return false;
        // Waits for the own member alone, looked up by its masked ID; the pointer is dropped
        // because only the success of the lookup counts. The other members need not be in yet.
        return StepUntil([] {
            PlayerController* own = nullptr;
            return MaskedBallManager::Get().TryGetGameObjectWithMaskID(Master, own);
        });
    }
    // The named object must be in the scene, since the result of Find is dereferenced directly.
    static TesselEngine::AudioSource* Source(const char* name) {
        return TesselEngine::GameObject::Find(name)->GetComponent<TesselEngine::AudioSource>();
    }
};

TEST_F(PropsTest, TheStageMusicIsATrackOfTheRoomsTableOnceTheOwnAvatarIsIn) {
    ASSERT_TRUE(Joined());
    // One frame after the join, so that the stage source is read once the own avatar's arrival has
    // been played out.
    engine->Step(0.1);
    auto* stage = Source("StageSound");
    ASSERT_NE(stage->clip(), nullptr);
    const std::string track = stage->clip()->name();
    // Either track passes, because the test does not control which one is drawn; the name is
    // printed on failure.
    EXPECT_TRUE(track == "masked_ball_bgm" || track == "masked_ball_bgm_02") << track;
    EXPECT_GT(stage->clip()->length(), 8.5f);
    EXPECT_TRUE(stage->isPlaying());
    EXPECT_FALSE(AudioSourcesManager::Get().AudioSourceDice()->isPlaying());
    EXPECT_EQ(AudioSourcesManager::Get().AudioSourceDice(), Source("AudioSourceDice"));

    // The settings screen switches the sound off and on again.
    AudioSourcesManager::Get().SetVolumeToggle(false);
    // The stored switch and the playing state are set by separate calls, and the checks come after
    // both.
    AudioSourcesManager::Get().SetIsPlayer(false);
    EXPECT_FALSE(stage->isPlaying());
    EXPECT_FALSE(AudioSourcesManager::Get().VolumeToggle());
    AudioSourcesManager::Get().SetIsPlayer(true);
    EXPECT_TRUE(stage->isPlaying());
    // Switching the sound on resumes the stage music only; the dice source was silent before and
    // has to stay so.
    EXPECT_FALSE(Source("AudioSourceDice")->isPlaying());
}

TEST_F(PropsTest, QualityLevelsSwitchTheCamerasPostProcessingAndTheFloorsReflection) {
    ASSERT_TRUE(Joined());
    auto* post = TesselEngine::GameObject::Find("Main Camera")->GetComponent<PostProcessing>();
    auto* mirror = TesselEngine::GameObject::Find("System")->GetComponent<PlanarReflection>();
    ASSERT_NE(post, nullptr);
    ASSERT_NE(mirror, nullptr);
    using Level = MaskedBallSettingManager::QualityLevel;
    struct Case { const char* name; Level level; bool post; bool mirror; };
    // Low turns both effects off, Middle keeps just the reflection and Height has both. The checks
    // follow AdjustQuality without an engine step, so the components have to switch within the
    // call.
    const Case cases[] = {{"Low", Level::Low, false, false}, {"Middle", Level::Middle, false, true}, {"Height", Level::Height, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaskedBallSettingManager::Get().AdjustQuality(c.level);
        EXPECT_EQ(post->enabled(), c.post);
        EXPECT_EQ(mirror->enabled(), c.mirror);
    }
}

// The floor mirrors the main camera's view while the level keeps the reflection on.
TEST_F(PropsTest, AQualityLevelWithTheReflectionRendersTheMainCamerasMirrorImage) {
    ASSERT_TRUE(Joined());
    auto* mirror = TesselEngine::GameObject::Find("System")->GetComponent<PlanarReflection>();
    ASSERT_NE(mirror, nullptr);
    using Level = MaskedBallSettingManager::QualityLevel;
    // The reflection camera's name carries the component's instance ID, which ties the logged
    // renders to this mirror. Call it after a step: the counts of one, none and one again hold
    // only if renders of earlier frames are not added up.
    const auto mirrorRenders = [&] {
        return FrameLog::From("RPR_Camera_" + std::to_string(mirror->InstanceId()), FrameLog::Kind::RenderCamera);
    };

    MaskedBallSettingManager::Get().AdjustQuality(Level::Middle);
    engine->Step(0.02);
    EXPECT_EQ(mirror->m_Camera.Get(), TesselEngine::Camera::main());
    auto renders = mirrorRenders();
    // An assertion rather than an expectation, because renders[0] is read below.
    ASSERT_EQ(renders.size(), 1u);
    ASSERT_NE(mirror->m_RTReflectionColor, nullptr);
    EXPECT_EQ(renders[0].command.target.texture, mirror->m_RTReflectionColor);
    EXPECT_TRUE(mirror->m_RTReflectionColor->IsCreated());

    // Low switches it off: its textures go and nothing more is rendered.
    MaskedBallSettingManager::Get().AdjustQuality(Level::Low);
    engine->Step(0.02);
    EXPECT_TRUE(mirrorRenders().empty());
    EXPECT_EQ(mirror->m_RTReflectionColor, nullptr);

    // Coming back from Low, the mirror needs a new texture, so the render target is compared with
    // the pointer as it stands after this step.
    MaskedBallSettingManager::Get().AdjustQuality(Level::Height);
    engine->Step(0.02);
    renders = mirrorRenders();
    ASSERT_EQ(renders.size(), 1u);
    EXPECT_EQ(renders[0].command.target.texture, mirror->m_RTReflectionColor);
}

TEST_F(PropsTest, TheCameraRigFollowsTheOwnAvatarWithinItsLimits) {
    ASSERT_TRUE(Joined());
    engine->Step(0.02);
    engine->Step(0.02);
    PlayerController* own = nullptr;
    ASSERT_TRUE(MaskedBallManager::Get().TryGetGameObjectWithMaskID(Master, own));
    // The rig aims at this child of the avatar, not at the avatar's root, so distances below are
    // measured from it.
    auto* follow = own->PlayerBehavior()->transform()->Find("CameraTargetFollow");
    ASSERT_NE(follow, nullptr);
    auto* control = TesselEngine::GameObject::Find("CameraControl");
    EXPECT_LT(TesselEngine::Vector3::Distance(control->transform()->position(), follow->position()), 1e-3f);

    auto* rig = control->GetComponent<CameraSetting>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->FreeLookCamera(), nullptr);
    EXPECT_EQ(rig->FreeLookCamera()->gameObject(), TesselEngine::Camera::main()->gameObject());
    // Ten is beyond the limit and is cut to 7. The orbits follow the cut value: top height 7,
    // middle radius 7 and bottom radius 5.6, which is 0.8 times 7.
    rig->SetCameraDistance(10);
    EXPECT_FLOAT_EQ(rig->CameraDistance(), 7);
    const auto& orbits = rig->FreeLookCamera()->orbits();
    EXPECT_FLOAT_EQ(orbits[FreeLook::TopRig].height, 7);
    EXPECT_FLOAT_EQ(orbits[FreeLook::MiddleRig].radius, 7);
    EXPECT_FLOAT_EQ(orbits[FreeLook::BottomRig].radius, 5.6f);
    // The orbits change at once, but the camera's transform is read only after a frame has applied
    // them.
    engine->Step(0.02);
    // The camera sits on the middle orbit round the avatar's follow point, 7 m out.
    const auto camera = TesselEngine::Camera::main()->transform()->position();
    // Height is left out, because an orbit's radius is measured in the horizontal plane.
    const auto flat = TesselEngine::Vector3{camera.x - follow->position().x, 0, camera.z - follow->position().z};
    EXPECT_NEAR(flat.magnitude(), 7, 0.05);
}

TEST_F(PropsTest, TheGateIsShutAndTheDiceSignAnswersATap) {
    ASSERT_TRUE(Joined());
    engine->Step(0.02);
    auto* gate = TesselEngine::GameObject::Find("Gate")->GetComponent<GateCtrl>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->IsOpen());

    auto* target = TesselEngine::GameObject::Find("OnDiceSpin");
    ASSERT_NE(target, nullptr);
    // The user turns the camera towards the dice table.
    auto* rig = TesselEngine::GameObject::Find("CameraControl")->GetComponent<CameraSetting>();
    // The angle is taken from the rig's follow point, the centre the camera turns round, not from
    // the camera itself.
    const auto from = rig->Follow()->position();
    const auto to = target->transform()->position();
    // With x as the first argument, atan2 gives 0 along +z and grows towards +x; the factor turns
    // radians into degrees. An offset of 1 in x and 1 in z gives 0.785 rad, so 45 degrees.
    rig->FreeLookCamera()->SetXAxisValue(std::atan2(to.x - from.x, to.z - from.z) * 57.29578f);
    // The camera has to reach its new place before the sign is projected, or the tap would land
    // where the sign used to be on screen.
    engine->Step(0.02);
    const auto screen = TesselEngine::Camera::main()->WorldToScreenPoint(target->transform()->position());
    // A positive z means the sign lies in front of the camera; behind it, x and y would not be a
    // point one can tap.
    ASSERT_GT(screen.z, 0);
    // Counted before the tap, so toasts shown earlier do not pass for the answer.
    const size_t toasts = TesselEngine::Kits::Toast::Current().Shown().size();
    TesselEngine::InputScript::Tap({screen.x, screen.y}, 3);
    engine->Step(0.02);
    engine->Step(0.02);
    // Exactly one new toast, which also makes the call to back() below valid.
    ASSERT_EQ(TesselEngine::Kits::Toast::Current().Shown().size(), toasts + 1);
    EXPECT_EQ(TesselEngine::Kits::Toast::Current().Shown().back(), QuenFramework::LocalizedString::Get("masked_ball_dice_game_no_start_toast"));
}

} // namespace
} // namespace QuenBallTest
