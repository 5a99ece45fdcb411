#include "farm/Modules/Farm/FarmEffectManager.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"

namespace Modules::Farm {

using LandPestState = FarmLandItem::LandPestState;

FarmEffectManager& FarmEffectManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmEffectManager>(); }

void FarmEffectManager::PlayHoeLand(const FarmLandItem&) {}

void FarmEffectManager::PlayCropFertilize() {}

void FarmEffectManager::PlayPesticides(const std::function<void()>& completion) {
    for (const auto& land : FarmLandManager::Get().LandData()) {
        if (land->PestState == LandPestState::Pest) land->PestState = LandPestState::None;
    }
    if (completion) completion();
}

void FarmEffectManager::PlayCancelPlant(const FarmLandItem&) {
    QuenFramework::API::CppRequest::FarmCppRequest::GetFarmlandList(QuenGame::Farm::FarmManager::Get().UserID());
}

} // namespace Modules::Farm
