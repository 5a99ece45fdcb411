// The room's picture quality and frame rate, read from the global preferences "TargetQuality"
// and "TargetFps" (defaults: the device's own level and rate). A quality level switches the main
// camera's post-processing and the floor's planar reflection: Low both off, Middle the
// reflection only, Height both on. A business manager of the masked-ball scene.
//
//   MaskedBallSettingManager::Get().AdjustQuality(QualityUtils::QualityLevel::Middle);
#pragma once

#include "engine/Objects/Object.h"
#include "framework/Scenes/SceneBusinessManager.h"
#include "framework/Utils/QualityUtils.h"

class PlanarReflection;
class PostProcessing;

namespace Modules::MaskedBall {

class MaskedBallSettingManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    using QualityLevel = QuenFramework::Utils::QualityUtils::QualityLevel;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static MaskedBallSettingManager& Get();

    // Finds the effects and applies the stored level and frame rate.
    void OnStart() override;

    [[nodiscard]] int32_t TargetFps() const;
    [[nodiscard]] QualityLevel TargetQualityLevel() const;
    // The stored level to the effects, then the stored frame rate to the engine.
    void SetDefault();
    // Nothing in a room without a planar reflection, nor for a value that is no level.
    void AdjustQuality(QualityLevel level);

private:
    QuenFramework::Utils::QualityUtils::QualityInfo _quality;
    TesselEngine::Ref<PostProcessing> _processLayer;
    TesselEngine::Ref<PlanarReflection> _planarReflection;
};

} // namespace Modules::MaskedBall
