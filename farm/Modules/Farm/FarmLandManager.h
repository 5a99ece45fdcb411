// The shown farm's nine lands as the host keeps them, with the farm's lease state and fertilizer
// speed-up: applies the host's answers to the land operations, drives the farm world and timer
// from them, tells the friend strip what the shown friend's farm offers, picks the land an
// action applies to and turns a harvest answer into its result popups. Main thread only.
//
//   if (int land = FarmLandManager::Get().GetMinMeturedLand()) FarmCppRequest::HarvestVegetables(owner, land);
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/Handlers/FarmHandlers.h"
#include "farm/Modules/Farm/FarmLandTable.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Modules::Farm {

namespace FarmModel = QuenFramework::API::CppResponse::Model::Farm;

struct HarvestVegetableGiftInfo {
    int32_t ProductID = 0;
    int32_t ProductCnt = 0;

    friend bool operator==(const HarvestVegetableGiftInfo&, const HarvestVegetableGiftInfo&) = default;
};

class FarmLandManager final : public QuenFramework::Scenes::SceneBusinessManager,
                              public QuenFramework::API::Handlers::FarmLandManagerHandlers {
public:
    // The result popups a harvest opens, in the order they open.
    enum class HarvestShowType : int32_t { Coin = 1, Steal = 2, Gift = 3, Vegetables = 100 };

    static constexpr int32_t MaxLandID = 9;
    // The land the pickers try first.
    static inline int32_t BestLandID = 1;

    [[nodiscard]] static FarmLandManager& Get();

    bool CancelPlanting = false;   // the shovel mode is on
    bool VegAnimatorOver = false;  // a reward animation runs; the top bar keeps its figures

    void OnCreate() override;
    void OnStart() override;
    void OnStop() override;

    [[nodiscard]] const FarmLandList& LandData() const { return _landData; }
    [[nodiscard]] FarmModel::FarmLeaseState LeaseState() const { return _leaseState; }
    [[nodiscard]] FarmModel::FarmApplyFertilizerInfo& SpeedState() { return _speedState; }

    void OnGetFarmLandList(int32_t result, const FarmModel::FarmLandInfo& info) override;
    void OnUnlockLand(int32_t result, const FarmModel::FarmLandItem& item) override;
    void OnPlantVegetables(int32_t result, const FarmModel::FarmLandInfo& info) override;
    void OnHarvestVegetables(int32_t result, const FarmModel::FarmHarvestVegetableInfo& info) override;
    void OnStealVegetables(int32_t result, const FarmModel::FarmStealVegetableInfo& info) override;
    void OnApplyFertilizer(int32_t result, const FarmModel::FarmApplyFertilizerInfo& info) override;
    void OnSprinklePesticide(int32_t result, const FarmModel::FarmTaskReward& reward) override;
    void OnCancelPlant(int32_t result, const FarmModel::FarmCancelPlantInfo& info) override;

    [[nodiscard]] bool HasEmptyLand() const;
    [[nodiscard]] bool HasPest() const;
    [[nodiscard]] bool HasMaturedVegetable() const;
    [[nodiscard]] bool HasGrowingVegetable() const;
    // The record of a land id; null when the table has none.
    [[nodiscard]] FarmLandItem* GetLand(int32_t landID) const;
    // Land ids in picking order (BestLandID first); 0 when no land qualifies.
    [[nodiscard]] int32_t GetMinMeturedLand() const;
    [[nodiscard]] int32_t GetMinEmptyLand() const;
    [[nodiscard]] int32_t GetMinPlantLand() const;
    [[nodiscard]] int32_t GetHelpHarvestLand() const;
    [[nodiscard]] FarmLandList GetEnableCancelVegetables() const;

    struct HarvestVegetableParams {
        std::vector<HarvestShowType> List;
        FarmModel::FarmHarvestVegetableInfo Info;
        std::function<void()> OnNext;  // filled by the home screen
        // One entry per product, in the order the lands first brought it: the gift popup's slots
        // follow this order and drop the last ones when there are more gifts than slots.
        std::vector<HarvestVegetableGiftInfo> Gifts;
    };
    [[nodiscard]] HarvestVegetableParams HandleHarvestVegetablesData(const FarmModel::FarmHarvestVegetableInfo& info) const;

    // Sums the thieves of the harvested lands, one entry per thief in order of first appearance.
    static void MergeTheifData(FarmModel::FarmHarvestVegetableInfo& info);
    void SyncFriendFarmStatus() const;

private:
    [[nodiscard]] FarmLandItemPtr Record(int32_t landID) const;
    [[nodiscard]] int32_t FirstInPickingOrder(const std::function<bool(const FarmLandItem&)>& accept) const;
    // Stores each record under its land id (replacing the record of that id in its place); ids
    // outside 1..9 are refused with an error line.
    void UpdateLandItemData(const std::vector<FarmLandItem>& list, bool setFarmer);
    void UpdateFriendDataIfNeed(FarmModel::FarmLeaseState newState);
    void RequeryShownFarm() const;

    FarmLandList _landData;  // in the host's order; a replaced record keeps its place
    FarmModel::FarmLeaseState _leaseState = FarmModel::FarmLeaseState::None;
    FarmModel::FarmApplyFertilizerInfo _speedState;
    FarmModel::FarmLeaseState _friendInitLeaseState = FarmModel::FarmLeaseState::Unknown;
};

} // namespace Modules::Farm
