// The farm's frame rate and quality: the device's defaults by memory and chip name, the stored
// choice over them, and the settings panel by taps (every switch applies at once, cancel puts
// the stored or default settings back, confirm stores both).
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/BackKey.h"
#include "farm/support/FarmScreens.h"

#include "engine/Platform/Application.h"
#include "engine/Rendering/Light.h"
#include "engine/UI/Button.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Home/HomeTopView.h"
#include "farm/QuenGame/Farm/SetPanel/SetPanelView.h"
#include "farm/QuenGame/Farm/SetPanel/SetPanelViewController.h"
#include "farm/QuenGame/Farm/SetPanelManager.h"
#include "framework/Storage/GlobalSpacePrefs.h"

using namespace QuenFarmTest;
using QuenGame::Farm::QualityLevel;
using QuenGame::Farm::SetPanelManager;
using QuenGame::Farm::SetPanel::SetPanelView;
using QuenGame::Farm::SetPanel::SetPanelViewController;
using TesselEngine::Application;
using TesselEngine::RuntimePlatform;

namespace {

class SettingsTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        const auto& launched = engine->Settings();
        _device = {launched.platform, launched.systemMemorySize, launched.graphicsDeviceName};
        ForgetChoice();
    }
    void TearDown() override {
        engine->SimulateDevice(_device.platform, _device.memory, _device.gpu);
        ForgetChoice();
        FarmSceneTest::TearDown();
    }
    static void ForgetChoice() {
        Prefs().DeleteKey("TargetFps");
        Prefs().DeleteKey("TargetQuality");
    }
    static const QuenFramework::Core::SpacePrefs& Prefs() { return QuenFramework::Storage::GlobalSpacePrefs::Default(); }

    static bool EffectsShown() { return TesselEngine::GameObject::Find("Farm")->FindDescendant("farm_effect")->activeSelf(); }
    static bool Shadows() {
        return TesselEngine::GameObject::Find("farm_light_realtime")->GetComponent<TesselEngine::Light>()->shadows() != TesselEngine::LightShadows::None;
    }
    // What the farm runs at: frame rate, effects, shadows.
    static std::tuple<int, bool, bool> Applied() { return {Application::targetFrameRate(), EffectsShown(), Shadows()}; }

    static SetPanelView& Panel() { return *TopScreen<SetPanelViewController>()->GetContentView<SetPanelView>(); }

private:
    struct Device { RuntimePlatform platform; int memory; std::string gpu; } _device{};
};

} // namespace

// The defaults a device gets until the user confirms a choice, and what they switch.
TEST_F(SettingsTest, DeviceDefaultsFollowMemoryOnAndroidAndTheChipOnIOS) {
    ASSERT_TRUE(OpenFarm());
    // The launched phone: 6144 MB.
    EXPECT_EQ(SetPanelManager::Get().TargetFps(), 30);
    EXPECT_EQ(SetPanelManager::Get().TargetQualityLevel(), QualityLevel::Middle);
    EXPECT_EQ(Applied(), std::make_tuple(30, true, false));

    struct Case { const char* name; RuntimePlatform platform; int memory; const char* gpu; int fps; QualityLevel quality; };
    const Case cases[] = {
        {"android 7169 MB", RuntimePlatform::Android, 7169, "", 60, QualityLevel::Hight},
        {"android 7168 MB", RuntimePlatform::Android, 7168, "", 30, QualityLevel::Middle},
        {"android 3073 MB", RuntimePlatform::Android, 3073, "", 30, QualityLevel::Middle},
        {"android 3072 MB", RuntimePlatform::Android, 3072, "", 30, QualityLevel::Low},
        {"A7", RuntimePlatform::IPhonePlayer, 2048, "Apple A7 GPU", 30, QualityLevel::Low},
        {"A8", RuntimePlatform::IPhonePlayer, 2048, "Apple A8 GPU", 30, QualityLevel::Middle},
        {"A9", RuntimePlatform::IPhonePlayer, 2048, "Apple A9 GPU", 30, QualityLevel::Middle},
        {"A10", RuntimePlatform::IPhonePlayer, 2048, "Apple A10 GPU", 30, QualityLevel::Hight},
        {"A11", RuntimePlatform::IPhonePlayer, 2048, "Apple A11 GPU", 60, QualityLevel::Hight},
        {"A12", RuntimePlatform::IPhonePlayer, 2048, "Apple A12 GPU", 60, QualityLevel::Hight},
        {"digits not after a capital A", RuntimePlatform::IPhonePlayer, 2048, "Apple M1", 60, QualityLevel::Hight},
        {"no digits", RuntimePlatform::IPhonePlayer, 2048, "Apple GPU", 60, QualityLevel::Hight},
        {"no digits but A0", RuntimePlatform::IPhonePlayer, 2048, "PowerVR A0", 30, QualityLevel::Low},
        {"dotted number", RuntimePlatform::IPhonePlayer, 2048, "Apple A9.1", 60, QualityLevel::Hight},
        {"editor", RuntimePlatform::Editor, 1024, "", 60, QualityLevel::Hight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->SimulateDevice(c.platform, c.memory, c.gpu);
        SetPanelManager::Get().InitDefaultValue();
        EXPECT_EQ(SetPanelManager::Get().TargetFps(), c.fps);
        EXPECT_EQ(SetPanelManager::Get().TargetQualityLevel(), c.quality);
        EXPECT_EQ(Applied(), std::make_tuple(c.fps, c.quality != QualityLevel::Low, c.quality == QualityLevel::Hight));
    }

    // A stored choice wins over any device; a stored quality outside the levels switches nothing.
    Prefs().SetInt("TargetFps", 60);
    Prefs().SetInt("TargetQuality", 0);
    SetPanelManager::Get().InitDefaultValue();
    EXPECT_EQ(Applied(), std::make_tuple(60, false, false));
    Prefs().SetInt("TargetQuality", 7);
    Prefs().SetInt("TargetFps", 45);
    engine->SimulateDevice(RuntimePlatform::Android, 8192, "");
    SetPanelManager::Get().InitDefaultValue();
    EXPECT_EQ(Applied(), std::make_tuple(45, false, false));
}

// Switches apply at once; cancel (or a touch beside the panel) puts the defaults back; confirm
// stores the quality and the frame rate, changed or not.
TEST_F(SettingsTest, ThePanelTriesEachSwitchAtOnceAndStoresOnlyOnConfirm) {
    ASSERT_TRUE(OpenFarm());
    auto* home = TopScreen<QuenGame::Farm::FarmViewController>();
    ASSERT_NE(home, nullptr);
    auto* settings = home->TopView()->GetChild("BtnSetPanel");  // the top bar's settings button
    ASSERT_NE(settings, nullptr);
    TapOn(*engine, settings->GetComponent<TesselEngine::Button>());
    ASSERT_NE(TopScreen<SetPanelViewController>(), nullptr);
    EXPECT_TRUE(Panel().Fps30Toggle->isOn());
    EXPECT_FALSE(Panel().Fps60Toggle->isOn());
    EXPECT_TRUE(Panel().MiddleQualityToggle->isOn());
    EXPECT_FALSE(Panel().LowQualityToggle->isOn());

    TapOn(*engine, Panel().LowQualityToggle);
    TapOn(*engine, Panel().Fps60Toggle);
    EXPECT_EQ(Applied(), std::make_tuple(60, false, false));
    TapOn(*engine, Panel().CancelBtn);
    EXPECT_EQ(TopScreen<SetPanelViewController>(), nullptr);
    EXPECT_EQ(Applied(), std::make_tuple(30, true, false));
    EXPECT_EQ(Prefs().GetInt("TargetQuality", -1), -1) << "nothing stored on cancel";

    PopupOnTop<SetPanelViewController>();
    TapOn(*engine, Panel().ConfirmBtn);  // nothing changed: both are stored all the same
    EXPECT_EQ(Prefs().GetInt("TargetQuality", -1), 1);
    EXPECT_EQ(Prefs().GetInt("TargetFps", -1), 30);

    PopupOnTop<SetPanelViewController>();
    TapOn(*engine, Panel().HighQualityToggle);
    EXPECT_EQ(Applied(), std::make_tuple(30, true, true));
    TapOn(*engine, Panel().LowQualityToggle);
    TapOn(*engine, Panel().ConfirmBtn);
    EXPECT_EQ(TopScreen<SetPanelViewController>(), nullptr);
    EXPECT_EQ(Prefs().GetInt("TargetQuality", -1), 0);
    EXPECT_EQ(Applied(), std::make_tuple(30, false, false));

    // A touch beside the panel cancels like the cancel button: the stored choice comes back.
    PopupOnTop<SetPanelViewController>();
    TapOn(*engine, Panel().HighQualityToggle);
    EXPECT_EQ(Applied(), std::make_tuple(30, true, true));
    TapAt(*engine, {20, 20});
    EXPECT_EQ(TopScreen<SetPanelViewController>(), nullptr);
    EXPECT_EQ(Applied(), std::make_tuple(30, false, false));
    EXPECT_EQ(Prefs().GetInt("TargetQuality", -1), 0);

    // A stored frame rate of neither 30 nor 60 leaves both of its toggles off.
    Prefs().SetInt("TargetFps", 45);
    PopupOnTop<SetPanelViewController>();
    EXPECT_FALSE(Panel().Fps30Toggle->isOn());
    EXPECT_FALSE(Panel().Fps60Toggle->isOn());
    EXPECT_TRUE(Panel().LowQualityToggle->isOn());
}
