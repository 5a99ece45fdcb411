// The farm's frame rate and graphics quality: the device's defaults (by memory on Android, by
// chip generation on iOS) until the user confirms a choice, which the global preferences keep
// across launches ("TargetFps", "TargetQuality"). The quality switches the farm's decorative
// effects and its real-time light's shadows. Main thread only.
//
//   SetPanelManager::Get().AdjustQuality(QualityLevel::Low);   // effects hidden, no shadows
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Light.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>

namespace QuenGame::Farm {

enum class QualityLevel : int32_t { Low = 0, Middle = 1, Hight = 2 };

class SetPanelManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr int Fps30 = 30;
    static constexpr int Fps60 = 60;

    [[nodiscard]] static SetPanelManager& Get();

    void OnStart() override;

    // The stored choice, else the device's default.
    [[nodiscard]] int TargetFps() const;
    [[nodiscard]] QualityLevel TargetQualityLevel() const;
    // Applies the stored choice (or the defaults): quality and the engine's target frame rate.
    void SetDefault();
    // A level outside Low..Hight changes nothing.
    void AdjustQuality(QualityLevel level);
    // The device's defaults, examined once when the farm has loaded; then SetDefault.
    void InitDefaultValue();

private:
    int _defaultFps = Fps60;
    QualityLevel _defaultQualityLevel = QualityLevel::Hight;
    TesselEngine::Ref<TesselEngine::GameObject> _farmSceneEffect;
    TesselEngine::Ref<TesselEngine::Light> _farmLightRealtime;
};

} // namespace QuenGame::Farm
