#include "farm/Modules/Farm/FarmCreatureManager.h"

#include "farm/QuenGame/Farm/FarmSceneController.h"

namespace Modules::Farm {

namespace {

bool IsLandID(int32_t landID) { return landID >= 1 && landID <= 9; }

} // namespace

FarmCreatureManager& FarmCreatureManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmCreatureManager>(); }

void FarmCreatureManager::UpdateFarmLand(const FarmLandList&) {}
void FarmCreatureManager::UpdateFarmLand(const FarmLandItem&) {}
void FarmCreatureManager::UpdateFarmCrop(const FarmLandList&) {}
void FarmCreatureManager::UpdateFarmCropPest(const FarmLandItem&) {}
void FarmCreatureManager::UpdateMouseMole() {}
void FarmCreatureManager::CancelHighlighted(int32_t) {}
void FarmCreatureManager::UpdateMagicBox() {}
void FarmCreatureManager::UpdatePetHouse() {}

void FarmCreatureManager::CutCropAnimator(const FarmLandItem& land, CropAnimState state) {
    if (IsLandID(land.LandID)) _cropStates[land.LandID] = state;
}

bool FarmCreatureManager::HarvestFarmCrop(const FarmLandList&, const std::function<void()>&) { return false; }

CropAnimState FarmCreatureManager::CropState(int32_t landID) const {
    return IsLandID(landID) ? _cropStates[landID] : CropAnimState::none;
}

TesselEngine::Vector3 FarmCreatureManager::LandPosition(int32_t) const { return {}; }

} // namespace Modules::Farm
