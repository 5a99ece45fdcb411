#include "farm/Modules/Farm/FarmCreatureManager.h"

#include "engine/Objects/GameObject.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"

#include <string>

namespace Modules::Farm {

namespace {

bool IsLandID(int32_t landID) { return landID >= 1 && landID <= 9; }

} // namespace

FarmCreatureManager& FarmCreatureManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmCreatureManager>(); }

FarmCreatureManager* FarmCreatureManager::Find() {
    if (QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>() == nullptr) return nullptr;
    try {
        return &Get();
    } catch (const QuenFramework::InvalidOperationException&) {
        return nullptr;  // not in its Loaded or PreUnload stage
    }
}

void FarmCreatureManager::UpdateFarmLand(const FarmLandList&) {}
void FarmCreatureManager::UpdateFarmLand(const FarmLandItem&) {}
void FarmCreatureManager::UpdateFarmCrop(const FarmLandList&) {}
void FarmCreatureManager::UpdateFarmCropPest(const FarmLandItem&) {}
void FarmCreatureManager::UpdateMouseMole() {}
void FarmCreatureManager::CancelHighlighted(int32_t) {}
void FarmCreatureManager::UpdateMagicBox() {}

TesselEngine::Vector3 FarmCreatureManager::LandPosition(int32_t landID) const {
    const auto* plot = TesselEngine::GameObject::Find("farm_land_01 (0" + std::to_string(landID) + ")");
    return plot != nullptr ? plot->transform()->position() : TesselEngine::Vector3{};
}
void FarmCreatureManager::UpdatePetHouse() {}

void FarmCreatureManager::CutCropAnimator(const FarmLandItem& land, CropAnimState state) {
    if (IsLandID(land.LandID)) _cropStates[land.LandID] = state;
}

bool FarmCreatureManager::HarvestFarmCrop(const FarmLandList&, const std::function<void()>&) { return false; }

CropAnimState FarmCreatureManager::CropState(int32_t landID) const {
    return IsLandID(landID) ? _cropStates[landID] : CropAnimState::none;
}

} // namespace Modules::Farm
