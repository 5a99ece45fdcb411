// The room's picture quality: the stored level switches the main camera's post-processing and
// the floor's reflection when the room starts and whenever a level is applied, and the stored
// frame rate goes to the engine at the start, also in a room without a reflection.
#include "ball/world/props/MaskedBallSettingManager.h"

#include "engine/Platform/Application.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "tests/ball_world/support/PropsRoomFixture.h"

#include <gtest/gtest.h>

namespace PropsTest {
namespace {

using Modules::MaskedBall::MaskedBallSettingManager;
using Level = MaskedBallSettingManager::QualityLevel;

// Runs the quality manager in a loaded props room and reads the outcome from the enabled flags of
// the Main Camera's PostProcessing and the System object's PlanarReflection. BeforeRoomLoads seeds
// the preferences first, since the stored level and frame rate are taken up as the room starts.
// Tests then call AdjustQuality or SetDefault and look at the flags again.
class MaskedBallSettingManagerTest : public PropsRoomFixture {
protected:
    void BeforeRoomLoads() override {
        auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
        prefs.SetInt("TargetQuality", static_cast<int32_t>(Level::Middle));
        prefs.SetInt("TargetFps", 30);
    }
    [[nodiscard]] static bool PostOn() {
        return GameObject::Find("Main Camera")->GetComponent<PostProcessing>()->enabled();
    }
    [[nodiscard]] static bool MirrorOn() { return GameObject::Find("System")->GetComponent<PlanarReflection>()->enabled(); }
};

TEST_F(MaskedBallSettingManagerTest, TheStoredLevelAndFrameRateApplyWhenTheRoomStarts) {
    EXPECT_EQ(MaskedBallSettingManager::Get().TargetQualityLevel(), Level::Middle);
    EXPECT_EQ(MaskedBallSettingManager::Get().TargetFps(), 30);
    EXPECT_FALSE(PostOn());
    EXPECT_TRUE(MirrorOn());
    EXPECT_EQ(TesselEngine::Application::targetFrameRate(), 30);
}

TEST_F(MaskedBallSettingManagerTest, EachLevelSwitchesPostProcessingAndReflection) {
    struct Case { const char* name; Level level; bool post; bool mirror; };
    // The rows run in order on one manager, so their order matters. Level 7 expects what Middle
    // left, off and on, and level 0 expects what Height left, on and on.
    const Case cases[] = {{"Height", Level::Height, true, true},
                          {"Low", Level::Low, false, false},
                          {"Middle", Level::Middle, false, true},
                          {"no level keeps what is on", static_cast<Level>(7), false, true},
                          {"Height again", Level::Height, true, true},
                          {"zero is no level", static_cast<Level>(0), true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaskedBallSettingManager::Get().AdjustQuality(c.level);
        EXPECT_EQ(PostOn(), c.post);
        EXPECT_EQ(MirrorOn(), c.mirror);
    }
}

TEST_F(MaskedBallSettingManagerTest, SetDefaultReadsTheLevelStoredNow) {
    // The room started with Middle, which already has post-processing off, so the reflection going
    // off is what shows that the new value was read.
    QuenFramework::Storage::GlobalSpacePrefs::Default().SetInt("TargetQuality", static_cast<int32_t>(Level::Low));
    MaskedBallSettingManager::Get().SetDefault();
    EXPECT_FALSE(PostOn());
    EXPECT_FALSE(MirrorOn());
}

class RoomWithoutReflectionTest : public MaskedBallSettingManagerTest {
protected:
    // Replaces the parent's preferences without calling it, so Low and 45 are the stored values
    // here.
    void BeforeRoomLoads() override {
        SceneOptions().reflection = false;
        auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
        prefs.SetInt("TargetQuality", static_cast<int32_t>(Level::Low));
        prefs.SetInt("TargetFps", 45);
    }
};

TEST_F(RoomWithoutReflectionTest, IgnoresLevelsButTakesTheFrameRate) {
    // Low would switch post-processing off in a room with a reflection. Finding it on shows that
    // the stored level had no effect, and the check after AdjustQuality shows the same for a
    // direct call.
    EXPECT_TRUE(PostOn());
    MaskedBallSettingManager::Get().AdjustQuality(Level::Low);
    EXPECT_TRUE(PostOn());
    EXPECT_EQ(TesselEngine::Application::targetFrameRate(), 45);
}

} // namespace
} // namespace PropsTest
