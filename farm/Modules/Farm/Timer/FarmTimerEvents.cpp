/*
 * Does the tick work of the three countdowns on data they share with the farm: friend items, the
 * speed state and land items. Friends and fertilizer count only on ticks that complete a second,
 * while crops count on every tick, so at factor 3 a crop loses 3 a second and the speed time 1.
 * Each changes its data first and then calls its listeners. A crop that reaches 0 is ripened and
 * its models are updated before the maturity listeners run.
 */
#include "farm/Modules/Farm/Timer/FarmTimerEvents.h"

#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Core/Random.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/Modules/Farm/FarmVegetableConfig.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"

#include <algorithm>

namespace Modules::Farm::Timer {

using Status = FarmLandItem::Status;
using PlantStatus = FarmLandItem::LandPlantStatus;

namespace {

// Seconds between two random idle animations of one crop, and the chance of one (in 100).
constexpr int32_t RandomAnimationPause = 10;
constexpr int RandomAnimationChance = 10;

} // namespace

// The list is built only here, so a changed friend list is picked up when the routine next starts.
void FriendTimerEvent::OnStart() {
    _list.clear();
    for (const auto& item : FarmFriendManager::Get().FriendList()) {
        if (item->MatureLeftDT > 0) _list.push_back(item);
    }
}

void FriendTimerEvent::OnTimerExc(bool exc) {
    if (!exc) return;
    _removeList.clear();
    for (const auto& item : _list) {
        // The item is shared, so its count may already have been set to 0 elsewhere; skipping it
        // keeps the count from going negative.
        if (item->MatureLeftDT <= 0) continue;
        item->MatureLeftDT -= 1;
        if (item->MatureLeftDT != 0) continue;
        item->Status = FarmFriendItem::FriendStatus::Steal;
        _removeList.push_back(item);
    }
    // Erased after the loop above, since erasing from _list while walking it would invalidate the
    // iteration.
    for (const auto& item : _removeList) _list.erase(std::find(_list.begin(), _list.end(), item));
    for (const auto& listener : TimerEventExc) {
        if (listener) listener();
    }
}

bool FertilTimerEvent::EnableExc() { return FarmLandManager::Get().SpeedState().SpeedLeftDT > 0; }

void FertilTimerEvent::OnTimerExc(bool exc) {
    if (!exc) return;
    auto& lands = FarmLandManager::Get();
    auto& speed = lands.SpeedState();
    speed.SpeedLeftDT -= 1;
    if (speed.SpeedLeftDT == 0) {
        // The factor is back at 1 before the plots are updated and the event is posted, so both
        // work from the new state.
        speed.SpeedStatus = 1;
        for (const auto& land : lands.LandData()) FarmCreatureManager::Get().UpdateFarmLand(*land);
        QuenFramework::App::Current().EventBus()->Post(
            QuenFramework::Core::EventMessage(QuenFramework::Modules::EventMsgTypes::Farm::OnNotifyFertilRefresh, {}));
    }
    for (const auto& listener : TimerEventExc) {
        if (listener) listener();
    }
}

bool VegetableGrowTimerEvent::EnableExc() { return FarmLandManager::Get().HasGrowingVegetable(); }

void VegetableGrowTimerEvent::OnTimerExc(bool exc) {
    const int32_t master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID();
    const auto& farm = QuenGame::Farm::FarmManager::Get();
    auto& world = FarmCreatureManager::Get();
    // A copy: a listener may change the table.
    const FarmLandList lands = FarmLandManager::Get().LandData();
    for (const auto& land : lands) {
        // A crop at 0 is skipped on later ticks, so it ripens once.
        if (land->ShowMatureLeftDT < 1 || land->LandStatus != Status::Planting) continue;
        land->ShowMatureLeftDT -= 1;
        for (const auto& listener : TimerGrowingEventExc) {
            if (listener) listener(*land);
        }
        // The growing listeners have already seen the count at 0 here, while the plant status was
        // still the old one.
        if (land->ShowMatureLeftDT == 0) {
            const auto& couple = farm.MasterCouleInfo();
            // True only on the farm of the couple's PeerID, for a crop whose FarmerID is not the
            // signed-in user.
            const bool partnersCrop = couple && couple->PeerID == farm.UserID() && land->FarmerID != master;
            land->PlantStatus = partnersCrop ? PlantStatus::CPCollected : PlantStatus::Mature;
            land->PestState = FarmLandItem::LandPestState::None;
            world.UpdateFarmCropPest(*land);
            land->MoleState = FarmLandItem::LandMoleState::None;
            world.UpdateMouseMole();
            world.CutCropAnimator(*land, CropAnimState::growTransition);
            for (const auto& listener : TimerMetureEventExc) {
                if (listener) listener(*land);
            }
        }
        // The animation part runs once a second; at factor 3 a pause of 10 would otherwise pass in
        // little over 3 seconds.
        if (!exc) continue;
        if (FarmVegetableConfig::Get().DisableRandomAnimaiton(land->VegID)) continue;
        if (land->AnimaitonTimeInterval > 0) land->AnimaitonTimeInterval -= 1;
        PlayGrowRandomAnimaitonIfNeed(*land);
    }
}

void VegetableGrowTimerEvent::PlayGrowRandomAnimaitonIfNeed(FarmLandItem& land) {
    const int32_t speedStatus = FarmLandManager::Get().SpeedState().SpeedStatus;
    // Keeps the last ten seconds free of idle animations: at factor 3 a crop loses 3 a second, so
    // the limit is 30, at factor 1 it is 10. This also stops a crop that has just reached 0 from
    // replacing its growTransition animation.
    if (land.ShowMatureLeftDT < speedStatus * 10 || land.AnimaitonTimeInterval > 0) return;
    // Draws of 0 to 9 play the animation. The pause is set only then, so a failed draw is tried
    // again the next second.
    if (TesselEngine::Random::Range(0, 100) >= RandomAnimationChance) return;
    FarmCreatureManager::Get().CutCropAnimator(land, CropAnimState::growB);
    land.AnimaitonTimeInterval = RandomAnimationPause;
}

} // namespace Modules::Farm::Timer
