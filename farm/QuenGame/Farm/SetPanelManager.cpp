/*
 * Chooses a default frame rate and quality for the device, and applies quality to the farm scene
 * through its effect object and realtime light. Stored preferences win over the defaults, which
 * serve only as the fallback when a key is read. OnStart looks up the scene objects first, because
 * InitDefaultValue ends by applying the settings to them.
 */
#include "farm/QuenGame/Farm/SetPanelManager.h"

#include "engine/Platform/Application.h"
#include "engine/Platform/SystemInfo.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/Format.h"

#include <string>

namespace QuenGame::Farm {

namespace {

using QuenFramework::Storage::GlobalSpacePrefKey;

const QuenFramework::Core::SpacePrefs& Prefs() { return QuenFramework::Storage::GlobalSpacePrefs::Default(); }
std::string Key(GlobalSpacePrefKey key) { return QuenFramework::Storage::ToString(key); }

} // namespace

SetPanelManager& SetPanelManager::Get() { return FarmSceneManager<SetPanelManager>(); }

void SetPanelManager::OnStart() {
    // A scene without these objects leaves the references empty, and AdjustQuality then skips that
    // part.
    if (auto* farm = TesselEngine::GameObject::Find("Farm")) _farmSceneEffect = farm->FindDescendant("farm_effect");
    if (auto* light = TesselEngine::GameObject::Find("farm_light_realtime")) _farmLightRealtime = light->GetComponent<TesselEngine::Light>();
    InitDefaultValue();
}

int SetPanelManager::TargetFps() const { return Prefs().GetInt(Key(GlobalSpacePrefKey::TargetFps), _defaultFps); }

QualityLevel SetPanelManager::TargetQualityLevel() const {
    // The stored number is cast without a range check; AdjustQuality ignores a level it does not
    // know.
    return static_cast<QualityLevel>(Prefs().GetInt(Key(GlobalSpacePrefKey::TargetQuality), static_cast<int32_t>(_defaultQualityLevel)));
}

void SetPanelManager::SetDefault() {
    AdjustQuality(TargetQualityLevel());
    TesselEngine::Application::SetTargetFrameRate(TargetFps());
}

// High turns on effects and hard shadows, middle only the effects, low neither. An unknown level
// returns early and leaves the scene as it was.
void SetPanelManager::AdjustQuality(QualityLevel level) {
    bool effects = false;
    bool shadows = false;
    switch (level) {
    case QualityLevel::Hight: effects = shadows = true; break;
    case QualityLevel::Middle: effects = true; break;
    case QualityLevel::Low: break;
    default: return;
    }
    if (auto* effect = _farmSceneEffect.Get()) effect->SetActive(effects);
    if (auto* light = _farmLightRealtime.Get()) light->SetShadows(shadows ? TesselEngine::LightShadows::Hard : TesselEngine::LightShadows::None);
}

void SetPanelManager::InitDefaultValue() {
    using QuenFramework::Utils::Platform;
    switch (QuenFramework::Utils::EnvUtils::GetPlatform()) {
    case Platform::Android: {
        const int memory = TesselEngine::SystemInfo::SystemMemorySize();
        // Both limits are exclusive: 8192 gives 60 and high, 7168 gives 30 and middle, 3072 gives
        // 30 and low.
        if (memory > 7168) {
            _defaultFps = Fps60;
            _defaultQualityLevel = QualityLevel::Hight;
        } else {
            _defaultFps = Fps30;
            _defaultQualityLevel = memory > 3072 ? QualityLevel::Middle : QualityLevel::Low;
        }
        break;
    }
    case Platform::IOS: {
        // "Apple A12 GPU": the chip generation is the number right after the capital A.
        const std::string& name = TesselEngine::SystemInfo::GraphicsDeviceName();
        std::string digits;
        // Gathers the digits and dots of the whole name, so "Apple A12 GPU" yields "12".
        for (const char c : name) {
            if ((c >= '0' && c <= '9') || c == '.') digits += c;
        }
        const int32_t generation = QuenFramework::Utils::ConvertUtils::ToInt32(digits, 0);
        _defaultFps = Fps60;
        _defaultQualityLevel = QualityLevel::Hight;
        // Confirms that the number follows an A. "Apple M1 GPU" yields 1 but contains no "A1", so
        // it keeps 60 and high instead of counting as an old chip.
        if (name.find(QuenFramework::Utils::Format("A{0}", generation)) == std::string::npos) break;
        if (generation <= 7) {
            _defaultFps = Fps30;
            _defaultQualityLevel = QualityLevel::Low;
        } else if (generation <= 9) {
            _defaultFps = Fps30;
            _defaultQualityLevel = QualityLevel::Middle;
        } else if (generation == 10) {
            // Generation 10 lowers only the frame rate; the quality stays high.
            _defaultFps = Fps30;
        }
        break;
    }
    default:
        _defaultFps = Fps60;
        _defaultQualityLevel = QualityLevel::Hight;
        break;
    }
    // Goes through the getters, so a choice stored earlier is applied here rather than the
    // defaults just set.
    SetDefault();
}

} // namespace QuenGame::Farm
