/*
 * Finds the two effects by fixed object names at start and switches them by the stored quality
 * level. _quality must be filled before a preference is read, since both getters fall back on it.
 * The preferences are read afresh on each call, so calling SetDefault again applies values stored
 * since the last time.
 */
#include "ball/world/props/MaskedBallSettingManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Application.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "uikit/fx/PlanarReflection.h"
#include "uikit/fx/PostProcessing.h"

namespace Modules::MaskedBall {

using QuenFramework::Storage::GlobalSpacePrefKey;
using QuenFramework::Storage::GlobalSpacePrefs;

MaskedBallSettingManager& MaskedBallSettingManager::Get() { return MaskedBallSceneManager<MaskedBallSettingManager>(); }

void MaskedBallSettingManager::OnStart() {
    SceneBusinessManager::OnStart();
    auto* camera = TesselEngine::GameObject::Find("Main Camera");
    _processLayer = camera != nullptr ? camera->GetComponent<PostProcessing>() : nullptr;
    auto* system = TesselEngine::GameObject::Find("System");
    _planarReflection = system != nullptr ? system->GetComponent<PlanarReflection>() : nullptr;
    _quality = QuenFramework::Utils::QualityUtils::DefaultQuality();
    SetDefault();
}

int32_t MaskedBallSettingManager::TargetFps() const {
    return GlobalSpacePrefs::Default().GetInt(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetFps), _quality.Fps);
}

// The stored integer is cast as it is, so a number outside the enum can come back; AdjustQuality
// leaves both effects unchanged for it.
MaskedBallSettingManager::QualityLevel MaskedBallSettingManager::TargetQualityLevel() const {
    return static_cast<QualityLevel>(GlobalSpacePrefs::Default().GetInt(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetQuality),
                                                                        static_cast<int32_t>(_quality.QualityLevel)));
}

void MaskedBallSettingManager::SetDefault() {
    AdjustQuality(TargetQualityLevel());
    TesselEngine::Application::SetTargetFrameRate(TargetFps());
}

void MaskedBallSettingManager::AdjustQuality(QualityLevel level) {
    auto* reflection = _planarReflection.Get();
    if (reflection == nullptr) return;
    bool post = false;
    bool mirror = false;
    switch (level) {
    case QualityLevel::Low: break;
    case QualityLevel::Middle: mirror = true; break;
    case QualityLevel::Height:
        post = true;
        mirror = true;
        break;
    default: return;
    }
    // A camera without post-processing is passed over and the reflection is still switched.
    // Middle, for example, arrives here with post false and mirror true.
    if (auto* layer = _processLayer.Get()) layer->SetEnabled(post);
    reflection->SetEnabled(mirror);
}

} // namespace Modules::MaskedBall
