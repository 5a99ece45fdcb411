// The room's settings popup by taps: what confirm stores and reports, that an untouched frame
// rate keeps its stored value, and what cancel gives back to the room's sound.
#include "tests/ball_ui/support/BallHudFixture.h"

#include "ball/ui/Setting/SettingView.h"
#include "ball/ui/Setting/SettingViewController.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/props/MaskedBallSettingManager.h"
#include "engine/Platform/Application.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::Setting::SettingView;
using QuenFramework::Scenes::MaskedBall::Setting::SettingViewController;
using QuenFramework::Storage::GlobalSpacePrefKey;
using ::Modules::MaskedBall::MaskedBallViewController;

// The tests read and change process-wide state, the default preferences and the
// AudioSourcesManager singleton, which is why both are put back after every test.
class SettingTest : public BallHudTest {
protected:
    // What a test stored goes again, so the next test of the process starts from the defaults.
    void TearDown() override {
        // The sound is reset only while InRoom() holds, but the two keys are deleted either way,
        // so a test that stopped before its room was ready leaves no stored settings behind.
        if (InRoom()) {
            auto& sound = AudioSourcesManager::Get();
            sound.SetVolumeToggle(true);
            sound.SetVolumeSize(1.0f);
        }
        Prefs().DeleteKey(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetFps));
        Prefs().DeleteKey(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetQuality));
        BallHudTest::TearDown();
    }
    static const QuenFramework::Core::SpacePrefs& Prefs() { return QuenFramework::Storage::GlobalSpacePrefs::Default(); }
    static void Store(int fps, int quality) {
        Prefs().SetInt(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetFps), fps);
        Prefs().SetInt(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetQuality), quality);
    }
    // The fallback of -1 matches no value these tests store, so a missing key fails the comparison
    // instead of passing as a default.
    static int Stored(GlobalSpacePrefKey key) { return Prefs().GetInt(QuenFramework::Storage::ToString(key), -1); }
    // The returned view belongs to the popup, so tests read it before they tap confirm or cancel
    // and not after.
    SettingView& OpenSettings() {
        ReadyRoot()->Popup<SettingViewController>();
        engine->Step(0);
        return *Top<SettingViewController>()->View();
    }
    // The logged settings, action_type to action_value (the three requests may arrive in any order).
    [[nodiscard]] std::map<int, int> Logged() const {
        // A repeated action_type overwrites its earlier value, so a size of 3 means three
        // different settings have arrived, not just three requests.
        std::map<int, int> logged;
        for (const auto& params : WebRequests(Web::BallSettingLogPath)) logged[params.value("action_type", 0)] = params.value("action_value", 0);
        return logged;
    }
};

TEST_F(SettingTest, ConfirmStoresTheChoiceAndLogsEachSetting) {
    ASSERT_TRUE(OpenReadyRoom());
    // Stored before the popup opens, because the toggles take their state from these values: 30
    // selects FpsTogs[0] and quality 1 selects QualityTogs[0].
    Store(30, 1);
    auto& view = OpenSettings();
    EXPECT_TRUE(view.FpsTogs[0]->isOn());
    EXPECT_TRUE(view.QualityTogs[0]->isOn());
    TapOn(view.FpsTogs[1]);
    // The new frame rate applies on the tap itself, before confirm; the stored value is checked
    // only after OkBtn.
    EXPECT_EQ(TesselEngine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(view.FpsTogs[0]->isOn());
    TapOn(view.QualityTogs[2]);
    EXPECT_FALSE(view.QualityTogs[0]->isOn());
    EXPECT_FALSE(view.QualityTogs[2]->interactable());
    TapOn(view.OkBtn);
    EXPECT_NE(Top<MaskedBallViewController>(), nullptr);
    EXPECT_EQ(Stored(GlobalSpacePrefKey::TargetFps), 60);
    // Quality is stored as the toggle's index plus one, so QualityTogs[2] gives 3.
    EXPECT_EQ(Stored(GlobalSpacePrefKey::TargetQuality), 3);
    ASSERT_TRUE(StepUntil([&] { return Logged().size() >= 3; }));
    // Type 1 is the sound (1 on, 2 off), type 2 the frame rate (1 for 30, 2 for 60) and type 3 the
    // quality as stored.
    EXPECT_EQ(Logged(), (std::map<int, int>{{1, 1}, {2, 2}, {3, 3}}));
}

// Confirming without touching the frame-rate toggles keeps a stored 30, whatever state the
// template gave the toggles.
TEST_F(SettingTest, AnUntouchedFrameRateKeepsTheStoredThirty) {
    ASSERT_TRUE(OpenReadyRoom());
    Store(30, 2);
    auto& view = OpenSettings();
    TapOn(view.OkBtn);
    EXPECT_EQ(Stored(GlobalSpacePrefKey::TargetFps), 30);
    EXPECT_EQ(Stored(GlobalSpacePrefKey::TargetQuality), 2);
    ASSERT_TRUE(StepUntil([&] { return Logged().size() >= 3; }));
    EXPECT_EQ(Logged().at(2), 1);
}

TEST_F(SettingTest, CancelGivesTheStoredVolumeBackToTheRoom) {
    ASSERT_TRUE(OpenReadyRoom());
    auto& sound = AudioSourcesManager::Get();
    sound.SetVolumeToggle(true);
    sound.SetVolumeSize(0.8f);
    auto& view = OpenSettings();
    engine->Step(0);
    const auto corners = view.SliderAudio->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    // Taps a quarter of the way along the slider at half its height: with corners at x 100 and 300
    // the tap lands on x 150, which should set a volume near 0.25.
    TapAt({corners[0].x + (corners[2].x - corners[0].x) * 0.25f, (corners[0].y + corners[2].y) / 2});
    EXPECT_NEAR(sound.Volume(), 0.25f, 0.02f);
    TapOn(view.QuitBtn);
    EXPECT_NE(Top<MaskedBallViewController>(), nullptr);
    // The tap changed the volume in effect, so cancel has to bring back both that and the stored
    // size.
    EXPECT_FLOAT_EQ(sound.Volume(), 0.8f);
    EXPECT_FLOAT_EQ(sound.VolumeSize(), 0.8f);
}

TEST_F(SettingTest, SoundOffSilencesTheRoomAndConfirmKeepsTheStoredVolume) {
    ASSERT_TRUE(OpenReadyRoom());
    auto& sound = AudioSourcesManager::Get();
    sound.SetVolumeToggle(true);
    sound.SetVolumeSize(0.6f);
    auto& view = OpenSettings();
    TapOn(view.SoundEffectTogs);
    EXPECT_FALSE(sound.IsPlayer());
    // The slider drops to 0 while the sound is off, yet confirm must not store that 0: VolumeSize
    // stays 0.6 below, ready for when the sound is switched on again.
    EXPECT_FLOAT_EQ(view.SliderAudio->value(), 0.0f);
    EXPECT_FALSE(view.SliderAudio->enabled());
    TapOn(view.OkBtn);
    EXPECT_FALSE(sound.VolumeToggle());
    EXPECT_FLOAT_EQ(sound.VolumeSize(), 0.6f);
    ASSERT_TRUE(StepUntil([&] { return Logged().size() >= 3; }));
    EXPECT_EQ(Logged().at(1), 2);
}

} // namespace
} // namespace QuenBallTest
