/*
 * Holds the table of land records for the shown farm and applies the host's answers to it. An
 * answer typically changes the records first, then the models or effects, then the friend strip
 * and the farm timer, and is finally posted as an event for the screens. Records are shared
 * pointers: harvest completions and running sprays hold on to them after the handler has returned.
 * The harvest is the one answer whose event waits for an animation, with VegAnimatorOver set in
 * the meantime. The query methods below read the same table to pick a land for planting,
 * harvesting or helping.
 */
#include "farm/Modules/Farm/FarmLandManager.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmEffectManager.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/Modules/Farm/Timer/FarmTimerManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"

#include <algorithm>
#include <memory>

namespace Modules::Farm {

using QuenFramework::App;
using QuenFramework::API::CppRequest::FarmCppRequest;
using QuenFramework::Core::EventMessage;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::FarmLandManagerHandlers;
using QuenGame::Farm::FarmManager;
using QuenGame::Farm::ShowToast;
using Status = FarmLandItem::Status;
using PlantStatus = FarmLandItem::LandPlantStatus;
using Lease = FarmModel::FarmLeaseState;
using FriendStatus = FarmFriendItem::FriendStatus;

namespace {

constexpr int32_t NotUnlocked = 1020014;
constexpr int32_t Harvested1 = 1020048;
constexpr int32_t Harvested2 = 1020050;
constexpr int32_t VersionLimit = 1020052;
// The meaning depends on the request it answers: no land left to plant, a harvest that came late,
// a crop already stolen from, or, for fertilizer, just a reason to fetch the lands again.
constexpr int32_t TooLate = 1020055;
constexpr int32_t Protected = 1020058;

int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

// The payload is stored by value under its exact type, so a listener has to any_cast to the very
// type the handler posts.
void Post(int32_t id, std::any data) { App::Current().EventBus()->Post(EventMessage(id, std::move(data))); }

bool IsLandID(int32_t landID) { return landID >= 1 && landID <= FarmLandManager::MaxLandID; }

} // namespace

FarmLandManager& FarmLandManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmLandManager>(); }

void FarmLandManager::OnCreate() {
    _landData.clear();
    _speedState = {};
    _friendInitLeaseState = Lease::Unknown;
}

void FarmLandManager::OnStart() { FeatureRegistry<FarmLandManagerHandlers>::Register(this); }

// Unregistered first, so that no host answer can fill the table again after it is cleared.
void FarmLandManager::OnStop() {
    FeatureRegistry<FarmLandManagerHandlers>::Unregister(this);
    _landData.clear();
    Timer::FarmTimerManager::Get().StopTimer();
}

void FarmLandManager::RequeryShownFarm() const { FarmCppRequest::GetFarmlandList(FarmManager::Get().UserID()); }

// Merges by land id: a known land gets a new record, an unknown one is appended, and lands not in
// the list stay. Of two items with the same id the later one wins.
void FarmLandManager::UpdateLandItemData(const std::vector<FarmLandItem>& list, bool setFarmer) {
    for (const auto& item : list) {
        if (!IsLandID(item.LandID)) {
            QuenLogger::Error("FarmLandManager: land id {0} is outside the farm's lands 1 to 9", item.LandID);
            continue;
        }
        // A new record takes the old one's place instead of being written into it, so whoever
        // still holds the old pointer keeps the state it was given.
        auto record = std::make_shared<FarmLandItem>(item);
        // For planting answers the signed-in user is entered as the farmer, which
        // GetEnableCancelVegetables and SyncFriendFarmStatus later compare against.
        if (setFarmer) record->FarmerID = MasterID();
        const auto same = std::find_if(_landData.begin(), _landData.end(), [&](const auto& land) { return land->LandID == item.LandID; });
        if (same != _landData.end()) {
            *same = std::move(record);
            continue;
        }
        _landData.push_back(std::move(record));
    }
}

void FarmLandManager::OnGetFarmLandList(int32_t result, const FarmModel::FarmLandInfo& info) {
    // The user may have moved to another farm since the request; an answer for any farm but the
    // shown one would overwrite the wrong table.
    if (result != 0 || info.UserID != FarmManager::Get().UserID()) return;
    // A harvest whose crops are still shrinking ends on the table it was answered for, before
    // the new list replaces that table and its crops.
    FarmCreatureManager::Get().CompleteHarvestShrinks();
    _landData.clear();
    // Set before the friend sync below, which reads the member to decide whether an empty plot may
    // be offered.
    _leaseState = info.LeaseState;
    _speedState.SpeedLeftDT = info.SpeedLeftDT;
    _speedState.SpeedStatus = info.SpeedStatus;
    const std::vector<FarmLandItem> empty;
    // Both branches are existing vectors, so the reference copies nothing. An answer without items
    // leaves the table empty, and the world is updated with that empty list.
    const auto& items = info.LandItems ? *info.LandItems : empty;
    UpdateLandItemData(items, false);
    auto& world = FarmCreatureManager::Get();
    world.UpdateFarmLand(_landData);
    world.UpdateFarmCrop(_landData);
    UpdateFriendDataIfNeed(info.LeaseState);
    SyncFriendFarmStatus();
    Timer::FarmTimerManager::Get().StartTimer();
    Post(EventMsgTypes::Farm::OnGetFarmLandList, info);
}

void FarmLandManager::OnUnlockLand(int32_t result, const FarmModel::FarmLandItem& item) {
    if (result != 0) return;
    // Checked here as well as in UpdateLandItemData, because the effect and the plot would
    // otherwise be updated for a land that never enters the table.
    if (!IsLandID(item.LandID)) {
        QuenLogger::Error("FarmLandManager: land id {0} is outside the farm's lands 1 to 9", item.LandID);
        return;
    }
    FarmEffectManager::Get().PlayHoeLand(item);
    FarmCreatureManager::Get().CancelHighlighted(item.LandID);
    FarmCreatureManager::Get().UpdateFarmLand(item);
    UpdateLandItemData({item}, false);
}

void FarmLandManager::OnPlantVegetables(int32_t result, const FarmModel::FarmLandInfo& info) {
    // The planting answer is matched by FarmID, where the list and harvest answers use UserID.
    if (info.FarmID != FarmManager::Get().UserID()) return;
    if (result != 0) {
        switch (result) {
        case NotUnlocked: ShowToast("farm_plant_not_unlock"); break;
        case TooLate: ShowToast("farm_all_land_has_plant"); break;
        default: ShowToast("farm_plant_fail"); break;
        }
        // After a refused planting the table may be out of date, so the lands are fetched again
        // whatever the reason was.
        RequeryShownFarm();
        return;
    }
    _leaseState = info.LeaseState;
    const std::vector<FarmLandItem> empty;
    const auto& items = info.LandItems ? *info.LandItems : empty;
    UpdateLandItemData(items, true);
    FarmLandList planted;
    for (const auto& item : items) {
        // The stored records are collected rather than the answer's items, because only they carry
        // the farmer entered above. Items with a bad land id were never stored and drop out here.
        if (auto record = Record(item.LandID)) planted.push_back(std::move(record));
    }
    FarmCreatureManager::Get().UpdateFarmCrop(planted);
    SyncFriendFarmStatus();
    Timer::FarmTimerManager::Get().StartTimer();
    if (FarmManager::Get().IsOwner() && HasEmptyLand()) RequeryShownFarm();
    Post(EventMsgTypes::Farm::OnPlantVegetables, info);
}

void FarmLandManager::OnHarvestVegetables(int32_t result, const FarmModel::FarmHarvestVegetableInfo& info) {
    if (info.UserID != FarmManager::Get().UserID()) return;
    // The crops are left untouched; the new land list brings the table and the world up to date.
    if (result == TooLate) {
        ShowToast("farm_harvest_late");
        RequeryShownFarm();
        return;
    }
    if (result != 0) return;
    _leaseState = info.LeaseState;
    if (info.LandItems) {
        for (const auto& harvested : *info.LandItems) {
            auto* land = GetLand(harvested.LandID);
            if (land == nullptr) continue;
            // An empty land is what makes HarvestFarmCrop shrink its crop, so the records have to
            // change before that call.
            land->LandStatus = Status::Empty;
            land->MoleState = FarmLandItem::LandMoleState::None;
            land->LeaseLeftDT = harvested.LeaseLeftDT;
        }
    }
    // Copies the pointers, not the records: the completion keeps the same lands even when the
    // table is cleared or refilled during the shrink.
    const FarmLandList snapshot = _landData;
    // Set before HarvestFarmCrop, which runs the completion at once when there is no crop to
    // shrink; set afterwards, it would stay true.
    VegAnimatorOver = true;
    // The answer's record travels with the completion, which may come after this call returns.
    auto answer = std::make_shared<FarmModel::FarmHarvestVegetableInfo>(info);
    // Shared by all copies of the completion, so a second run through any copy returns without a
    // second event.
    auto done = std::make_shared<bool>(false);
    const auto completion = [this, snapshot, answer, done] {
        if (*done) return;
        *done = true;
        FarmCreatureManager::Get().UpdateFarmLand(snapshot);
        SyncFriendFarmStatus();
        // Works on the kept copy, so the listeners get one entry per thief in ThiefInfos, which
        // HandleHarvestVegetablesData reads.
        MergeTheifData(*answer);
        // Decided when the shrink ends, from the farm shown then.
        if (!FarmManager::Get().IsOwner()) RequeryShownFarm();
        // The bar is free before the event: its listeners refresh the bar (the own farm's
        // harvest at once), and a refresh while the bar still waits would keep the old figures.
        VegAnimatorOver = false;
        Post(EventMsgTypes::Farm::OnHarvestVegetables, *answer);
    };
    FarmCreatureManager::Get().HarvestFarmCrop(snapshot, completion);
}

void FarmLandManager::OnStealVegetables(int32_t result, const FarmModel::FarmStealVegetableInfo& info) {
    auto* land = GetLand(info.LandID);
    // Without a record for the land there is nothing to mark, and neither an event nor a toast
    // follows.
    if (land == nullptr) return;
    if (result == 0) {
        // Only the plant status changes; the land stays planted and its crop stays in the world
        // with the stolen animation.
        land->PlantStatus = PlantStatus::Stolen;
        FarmCreatureManager::Get().CutCropAnimator(*land, CropAnimState::stolenTransition);
        SyncFriendFarmStatus();
        Post(EventMsgTypes::Farm::OnStealVegetables, info);
        return;
    }
    switch (result) {
    // Both codes mean the crop is already gone, so the shown lands are out of date and are fetched
    // again. The other refusals only show a tip.
    case Harvested1:
    case Harvested2:
        ShowToast("farm_plant_has_harvest");
        RequeryShownFarm();
        break;
    case TooLate: ShowToast("farm_has_steal_tip"); break;
    case Protected: ShowToast("farm_steal_protect_tip"); break;
    default: break;
    }
}

void FarmLandManager::OnApplyFertilizer(int32_t result, const FarmModel::FarmApplyFertilizerInfo& info) {
    if (result == VersionLimit) {
        ShowToast("farm_props_fertilizer_version_tip");
        return;
    }
    if (result == TooLate) {
        FarmCppRequest::GetFarmlandList(info.UserID);
        return;
    }
    if (result != 0) return;
    // Taken over at once, ahead of the answer to the list request, which later sets the speed
    // fields again.
    _speedState = info;
    FarmCppRequest::GetFarmlandList(info.UserID);
    Timer::FarmTimerManager::Get().StartTimer();
    FarmEffectManager::Get().PlayCropFertilize();
}

void FarmLandManager::OnSprinklePesticide(int32_t result, const FarmModel::FarmTaskReward& reward) {
    if (result != 0) return;
    auto done = std::make_shared<bool>(false);
    // The reward is captured by value, since the sprays normally end long after the host's answer
    // has gone out of scope.
    FarmEffectManager::Get().PlayPesticides([reward, done] {
        if (*done) return;
        *done = true;
        Post(EventMsgTypes::Farm::OnPesticidesViewOpen, reward);
    });
}

void FarmLandManager::OnCancelPlant(int32_t result, const FarmModel::FarmCancelPlantInfo& info) {
    if (result != 0) return;
    if (auto* land = GetLand(info.LandID)) {
        // Marked empty right away, so the friend sync below no longer counts the crop. The crop
        // model is not touched here: the shovel's end call asks for the land list, and that answer
        // updates the crops.
        land->LandStatus = Status::Empty;
        FarmEffectManager::Get().PlayCancelPlant(*land);
    }
    SyncFriendFarmStatus();
    Post(EventMsgTypes::Farm::OnCancelPlant, info);
}

bool FarmLandManager::HasEmptyLand() const {
    return std::any_of(_landData.begin(), _landData.end(), [](const auto& land) { return land->LandStatus == Status::Empty; });
}

bool FarmLandManager::HasPest() const {
    return std::any_of(_landData.begin(), _landData.end(), [](const auto& land) { return land->PestState == FarmLandItem::LandPestState::Pest; });
}

bool FarmLandManager::HasMaturedVegetable() const {
    return std::any_of(_landData.begin(), _landData.end(), [](const auto& land) { return land->Matured(); });
}

bool FarmLandManager::HasGrowingVegetable() const {
    return std::any_of(_landData.begin(), _landData.end(),
                       [](const auto& land) { return land->LandStatus == Status::Planting && land->PlantStatus == PlantStatus::Growing; });
}

// Returns a shared pointer, so the caller can keep the record beyond the next land list; null for
// a land not in the table.
FarmLandItemPtr FarmLandManager::Record(int32_t landID) const {
    const auto found = std::find_if(_landData.begin(), _landData.end(), [&](const auto& land) { return land->LandID == landID; });
    return found == _landData.end() ? nullptr : *found;
}

// The raw pointer is kept alive only by the table or another holder of the record. Use it at once
// and do not store it, because the next list replaces the records.
FarmLandItem* FarmLandManager::GetLand(int32_t landID) const { return Record(landID).get(); }

// BestLandID goes first whenever it passes the test, then the lowest id wins. If it is refused and
// lands 3 and 7 are accepted, the answer is 3. Land ids start at 1, so 0 can stand for no land.
int32_t FarmLandManager::FirstInPickingOrder(const std::function<bool(const FarmLandItem&)>& accept) const {
    if (const auto* best = GetLand(BestLandID); best != nullptr && accept(*best)) return BestLandID;
    for (int32_t id = 1; id <= MaxLandID; ++id) {
        if (const auto* land = GetLand(id); land != nullptr && accept(*land)) return id;
    }
    return 0;
}

int32_t FarmLandManager::GetMinMeturedLand() const {
    return FirstInPickingOrder([](const FarmLandItem& land) { return land.Matured(); });
}

int32_t FarmLandManager::GetMinEmptyLand() const {
    return FirstInPickingOrder([](const FarmLandItem& land) { return land.LandStatus == Status::Empty; });
}

int32_t FarmLandManager::GetMinPlantLand() const {
    const auto& farm = FarmManager::Get();
    // Planting on a farm that is not the own one needs a CurrentLevel of at least 2 and no lease
    // in force; the land itself must also have no lease time left, which is checked below.
    if (farm.IsOwner() || farm.Info().CurrentLevel < 2 || _leaseState != Lease::None) return 0;
    return FirstInPickingOrder([](const FarmLandItem& land) { return land.LandStatus == Status::Empty && land.LeaseLeftDT == 0; });
}

int32_t FarmLandManager::GetHelpHarvestLand() const {
    if (FarmManager::Get().IsOwner()) return 0;
    return FirstInPickingOrder([](const FarmLandItem& land) { return land.EnableHelpHarvest(); });
}

// Only crops still growing and planted by the signed-in user qualify. The list shares the table's
// records, so changes made through it reach the table.
FarmLandList FarmLandManager::GetEnableCancelVegetables() const {
    const int32_t master = MasterID();
    FarmLandList lands;
    for (const auto& land : _landData) {
        if (land->LandStatus == Status::Planting && land->PlantStatus == PlantStatus::Growing && land->FarmerID == master) lands.push_back(land);
    }
    return lands;
}

void FarmLandManager::UpdateFriendDataIfNeed(Lease newState) {
    if (FarmManager::Get().IsOwner()) return;
    // The first known state becomes the base without a request. With a base of None, a change to
    // PlantProtection asks for the friend list and becomes the new base; the same state again does
    // nothing, and a return to None asks once more. Other states leave the base alone.
    if (_friendInitLeaseState == Lease::Unknown) _friendInitLeaseState = newState;
    const bool protectionBegins = newState == Lease::PlantProtection && newState != _friendInitLeaseState;
    const bool protectionEnds = newState == Lease::None && _friendInitLeaseState == Lease::PlantProtection;
    if (!protectionBegins && !protectionEnds) return;
    FarmCppRequest::GetFriendFarmList();
    _friendInitLeaseState = newState;
}

void FarmLandManager::SyncFriendFarmStatus() const {
    FarmFriendManager::FriendStateSycnInfo info;
    info.UserID = FarmManager::Get().UserID();
    const int32_t master = MasterID();
    for (const auto& land : _landData) {
        if (land->LandStatus == Status::Empty && _leaseState == Lease::None) info.status = FriendStatus::HasEmptyLand;
        if (land->LandStatus == Status::Planting) {
            // Zero means no time found yet, so the first growing crop is taken and later ones only
            // if sooner: 40, 25 and 60 seconds give 25. Crops with no time left are passed over,
            // as they would otherwise reset the minimum.
            if (land->MatureLeftDT >= 1 && (info.MatureLeftDt == 0 || land->MatureLeftDT < info.MatureLeftDt)) info.MatureLeftDt = land->MatureLeftDT;
            if (land->PlantStatus == PlantStatus::Mature) {
                info.status = FriendStatus::Steal;
            } else if (land->FarmerID == master && land->PlantStatus == PlantStatus::Growing) {
                info.status = FriendStatus::Plant;
            }
        }
        // One land with a mole is enough; lands without one do not take the mark back.
        if (land->MoleState == FarmLandItem::LandMoleState::Mole) info.HasMole = FarmFriendItem::FriendMoleState::Appear;
    }
    FarmFriendManager::Get().SyncFriendFarmStatus(info);
}

// Adds up what each thief took over all lands, in order of first appearance. A thief with 2 stars
// and 10 coins on one land and 1 star and 5 coins on another ends as one entry with 3 and 15.
// ThiefInfos is replaced, and without lands it becomes an empty list, not an absent one.
void FarmLandManager::MergeTheifData(FarmModel::FarmHarvestVegetableInfo& info) {
    std::vector<FarmModel::FarmThiefInfo> thieves;
    if (info.LandItems) {
        for (const auto& land : *info.LandItems) {
            if (!land.ThiefList) continue;
            for (const auto& thief : *land.ThiefList) {
                const auto first = std::find_if(thieves.begin(), thieves.end(), [&](const auto& t) { return t.ThiefID == thief.ThiefID; });
                if (first == thieves.end()) {
                    thieves.push_back(thief);
                    continue;
                }
                first->ThiefStar += thief.ThiefStar;
                first->ThiefCoin += thief.ThiefCoin;
            }
        }
    }
    info.ThiefInfos = std::move(thieves);
}

// Although const, it can lower HarvestSingleCount in the creature manager, so it should run once
// per harvest answer.
FarmLandManager::HarvestVegetableParams FarmLandManager::HandleHarvestVegetablesData(const FarmModel::FarmHarvestVegetableInfo& info) const {
    HarvestVegetableParams params;
    params.Info = info;
    if (info.LandItems) {
        for (const auto& land : *info.LandItems) {
            if (land.ProductID == 0) continue;
            auto gift = std::find_if(params.Gifts.begin(), params.Gifts.end(), [&](const auto& g) { return g.ProductID == land.ProductID; });
            // A product seen for the first time starts at 0 and is counted by the line below, so
            // two lands giving 1 and 2 of it make one gift of 3. The insert may move the vector,
            // hence the iterator is taken from its result.
            if (gift == params.Gifts.end()) gift = params.Gifts.insert(params.Gifts.end(), HarvestVegetableGiftInfo{land.ProductID, 0});
            gift->ProductCnt += land.ProductCnt;
        }
    }
    // A harvest of type Farmer shows coins or nothing. For the others the first match wins:
    // thieves, then coins, then the seed list.
    if (info.HarvestType == FarmModel::FarmHarvestVegetableInfo::FarmHarvestType::Farmer) {
        if (info.RewardCoin >= 1) params.List.push_back(HarvestShowType::Coin);
    } else if (info.ThiefInfos && !info.ThiefInfos->empty()) {
        params.List.push_back(HarvestShowType::Steal);
    } else if (info.RewardCoin >= 1) {
        params.List.push_back(HarvestShowType::Coin);
    } else {
        auto& world = FarmCreatureManager::Get();
        // The seed list is offered only when no single-land harvest is outstanding and it has not
        // been opened yet. With a count of 2 nothing is added and the count falls to 1, so it
        // takes two such answers to reach 0.
        if (world.HarvestSingleCount == 0 && !FarmVegetableManager::Get().OpenedVegetables) params.List.push_back(HarvestShowType::Vegetables);
        if (world.HarvestSingleCount >= 1) --world.HarvestSingleCount;
    }
    if (!params.Gifts.empty()) params.List.push_back(HarvestShowType::Gift);
    // The order of showing follows the values of HarvestShowType, not the order in which the
    // entries were added above.
    std::sort(params.List.begin(), params.List.end());
    return params;
}

} // namespace Modules::Farm
