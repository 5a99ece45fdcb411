// What the host handlers call on the farm scene's business managers. The farm implements each
// interface in its manager and registers the instance in FeatureRegistry while its scene runs;
// the handlers reach a manager only while "FarmScene" is loaded.
#pragma once

#include "comm/API/CppResponse/Model/Couple/CoupleInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmFriendItem.h"
#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmListInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmLotteryModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmVegetableModels.h"
#include "comm/API/CppResponse/Model/Farm/GiftBackpackItem.h"
#include "comm/API/FromNative/Model/Farm/EventBadgeState.h"

#include <cstdint>

namespace QuenFramework::API::Handlers {

namespace FarmModel = API::CppResponse::Model::Farm;

// Farm-wide state: the farm's info and level, events, fertilizer and the couple. FeatureRegistry
// keeps one slot per interface type, so a class that implements several of the interfaces here has
// to register and unregister itself once for each.
class FarmManagerHandlers {
public:
    virtual ~FarmManagerHandlers() = default;
    // Neither this method nor OnNotifyFarmInfoChg receives a result code, so the implementation
    // cannot tell a failure from the call itself, only from what the info holds.
    virtual void OnGetFarmInfo(const FarmModel::FarmInfo& info) = 0;
    virtual void OnNotifyFarmInfoChg(const FarmModel::FarmInfo& info) = 0;
    virtual void OnUnlockFarmLevel(int32_t result, const FarmModel::FarmLevelInfo& info) = 0;
    virtual void OnNotifyFarmEvent(int32_t result, const FarmModel::FarmEventInfo& info) = 0;
    // Only the result arrives, with no new fertilizer amount, so the implementation has to get
    // that from somewhere else.
    virtual void OnBuyFertilizer(int32_t result) = 0;
    virtual void OnNotifyCoupleFertilizerChanged(int32_t result, const FarmModel::FarmCpFertilizerInfo& info) = 0;
    virtual void OnQueryCouple(int32_t result, const API::CppResponse::Model::Couple::CoupleInfo& info) = 0;
    // The state type comes from the FromNative models, while the other payloads of this interface
    // come from CppResponse.
    virtual void OnSyncFarmEventRedBadgeState(int32_t result, const API::FromNative::Model::Farm::EventBadgeState& state) = 0;
};

// Answers about the farm's land and what grows on it. A handler has to check FeatureRegistry's Get
// for null before calling, because the slot is empty until the manager registers and again after
// it unregisters.
class FarmLandManagerHandlers {
public:
    virtual ~FarmLandManagerHandlers() = default;
    virtual void OnGetFarmLandList(int32_t result, const FarmModel::FarmLandInfo& info) = 0;
    // Carries a single FarmLandItem, whereas OnGetFarmLandList and OnPlantVegetables carry a whole
    // FarmLandInfo.
    virtual void OnUnlockLand(int32_t result, const FarmModel::FarmLandItem& item) = 0;
    virtual void OnPlantVegetables(int32_t result, const FarmModel::FarmLandInfo& info) = 0;
    virtual void OnHarvestVegetables(int32_t result, const FarmModel::FarmHarvestVegetableInfo& info) = 0;
    virtual void OnStealVegetables(int32_t result, const FarmModel::FarmStealVegetableInfo& info) = 0;
    virtual void OnApplyFertilizer(int32_t result, const FarmModel::FarmApplyFertilizerInfo& info) = 0;
    // The payload is a FarmTaskReward, the same type that FarmTaskManagerHandlers receives in
    // OnGetFarmTaskReward, so a change to that model touches both interfaces.
    virtual void OnSprinklePesticide(int32_t result, const FarmModel::FarmTaskReward& reward) = 0;
    virtual void OnCancelPlant(int32_t result, const FarmModel::FarmCancelPlantInfo& info) = 0;
};

// Kept apart from the farm manager's interface, so the friend list can be registered and taken off
// on its own.
class FarmFriendManagerHandlers {
public:
    virtual ~FarmFriendManagerHandlers() = default;
    virtual void OnGetFriendFarmList(int32_t result, const FarmModel::FarmListInfo<FarmModel::FarmFriendItem>& info) = 0;
};

class FarmVegetableManagerHandlers {
public:
    virtual ~FarmVegetableManagerHandlers() = default;
    virtual void OnGetVegetables(const FarmModel::FarmVegetablesInfo& info) = 0;
    // The lower-case first letter is part of the name: an override spelled OnUnlockVegetables
    // would not implement it, and the class would stay abstract.
    virtual void onUnlockVegetables(int32_t result) = 0;
};

// The list and the state change come without a result code; only the reward answer has one.
class FarmTaskManagerHandlers {
public:
    virtual ~FarmTaskManagerHandlers() = default;
    virtual void OnGetTaskList(const FarmModel::FarmListInfo<FarmModel::FarmTaskItem>& info) = 0;
    // Delivers one task, not the list, so the implementation has to find the matching entry in
    // what it already holds.
    virtual void OnNotifyFarmTaskState(const FarmModel::FarmTaskItem& item) = 0;
    virtual void OnGetFarmTaskReward(int32_t result, const FarmModel::FarmTaskReward& reward) = 0;
};

class FarmBackpackManagerHandlers {
public:
    virtual ~FarmBackpackManagerHandlers() = default;
    virtual void OnGetGiftBackpackList(int32_t result, const FarmModel::FarmListInfo<FarmModel::GiftBackpackItem>& info) = 0;
};

// The lottery configuration and the reward list arrive in separate calls, and nothing in this
// interface fixes their order.
class FarmTurntableManagerHandlers {
public:
    virtual ~FarmTurntableManagerHandlers() = default;
    virtual void OnFarmLotteryModel(const FarmModel::FarmLotteryConfigInfo& info) = 0;
    // Overrides must keep the lower-case l in the name.
    virtual void OnFarmlotteryResultList(int32_t result, const FarmModel::FarmListInfo<FarmModel::FarmLotteryRewardModel>& info) = 0;
};

class FarmCreatureManagerHandlers {
public:
    virtual ~FarmCreatureManagerHandlers() = default;
    // A bare signal: no result and no data, so the implementation acts on its own state.
    virtual void OnOpenHitMouse() = 0;
};

} // namespace QuenFramework::API::Handlers
