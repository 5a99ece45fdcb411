// The 3D farm world as the land state and the farm timer drive it: plots, crops, pests and the
// mole follow the land records, and a harvest shrinks the harvested crops before it completes.
// The world's models join with the farm world's screens; until a land has a crop model nothing
// here has anything to show, and a harvest has no crop to shrink.
#pragma once

#include "framework/Scenes/SceneBusinessManager.h"
#include "engine/Objects/Vector.h"
#include "farm/Modules/Farm/FarmLandTable.h"

#include <cstdint>
#include <functional>

namespace Modules::Farm {

// The crops' animator states.
enum class CropAnimState : int32_t { none = 0, growA = 1, growB = 2, growTransition = 3, ripe = 4, stolenTransition = 5, stolen = 6 };

class FarmCreatureManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    [[nodiscard]] static FarmCreatureManager& Get();

    // Single-land harvests asked for since the last harvest of every ripe land.
    int32_t HarvestSingleCount = 0;

    void UpdateFarmLand(const FarmLandList& lands);
    void UpdateFarmLand(const FarmLandItem& land);
    void UpdateFarmCrop(const FarmLandList& lands);
    void UpdateFarmCropPest(const FarmLandItem& land);
    void UpdateMouseMole();
    void CutCropAnimator(const FarmLandItem& land, CropAnimState state);
    void CancelHighlighted(int32_t landID);
    void UpdateMagicBox();
    void UpdatePetHouse();
    // Shrinks the crop of every land of the snapshot that is no longer planted and still has a
    // crop model; completion runs when the first shrink ends. False when no shrink started, in
    // which case completion is never called.
    [[nodiscard]] bool HarvestFarmCrop(const FarmLandList& snapshot, const std::function<void()>& completion);

    // Where land landID's plot stands; the origin while it has no plot object.
    [[nodiscard]] TesselEngine::Vector3 LandPosition(int32_t landID) const;

    // The state a land's crop animator was last cut to; none before any cut.
    [[nodiscard]] CropAnimState CropState(int32_t landID) const;

private:
    CropAnimState _cropStates[10]{};  // by land id 1..9
};

} // namespace Modules::Farm
