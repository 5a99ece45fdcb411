// The farm's one-shot effects on the lands: hoeing an unlocked land, fertilizing, spraying the
// pests and shovelling a crop away. The spray and the shovel change the lands when they end; the
// effects' models join with the farm world, and until then each effect ends as it starts.
#pragma once

#include "farm/Modules/Farm/FarmLandTable.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <functional>

namespace Modules::Farm {

class FarmEffectManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    [[nodiscard]] static FarmEffectManager& Get();

    void PlayHoeLand(const FarmLandItem& land);
    void PlayCropFertilize();
    // Sprays every land with a pest, which then has none; completion runs once, at the end.
    void PlayPesticides(const std::function<void()>& completion);
    // Shovels the land's crop away, then asks the host for the land list again.
    void PlayCancelPlant(const FarmLandItem& land);
};

} // namespace Modules::Farm
