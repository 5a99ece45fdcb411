// The farm's plots: the land list, one plot and the thieves who stole from it.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model::Farm {

enum class FarmLeaseState : int32_t {
    Unknown = -1,
    None = 0,
    VersionLimit = 1,
    DeviceLimit = 2,
    PlantProtection = 3,
    HasPlanted = 4,
};

struct FarmThiefInfo final : UI::RecyclerView::ItemData {
    int32_t ThiefID = 0;
    int32_t ThiefStar = 0;
    int32_t ThiefCoin = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("ThiefID", "_thiefID", r.ThiefID);
        v("ThiefStar", "_thiefStar", r.ThiefStar);
        v("ThiefCoin", "_thiefCoin", r.ThiefCoin);
    }
};

struct FarmLandItem final {
    enum class Status : int32_t {
        Locked = 0,
        EnableUnlocked = 1,
        Empty = 2,
        Planting = 3,
        Protected = 4,
    };
    enum class LandPlantStatus : int32_t {
        Growing = 0,
        Mature = 1,
        Stolen = 2,
        EnableCollected = 3,
        CPCollected = 4,
    };
    enum class LandMoleState : int32_t {
        None = 0,
        Mole = 1,
    };
    enum class LandPestState : int32_t {
        None = 0,
        Pest = 1,
    };

    int32_t LandID = 0;
    Status LandStatus{};
    LandPlantStatus PlantStatus{};
    int32_t FarmerID = 0;
    int32_t LeaseLeftDT = 0;
    int32_t MatureDT = 0;
    int32_t MatureLeftDT = 0;
    LandMoleState MoleState{};
    LandPestState PestState{};
    int32_t UnlockLevel = 0;
    int64_t UnlockStar = 0;
    int32_t VegID = 0;
    int32_t PlantDT = 0;
    int64_t PlantID = 0;
    int32_t ShowMatureLeftDT = 0;
    int32_t GrowDur = 0;
    int32_t SpecialVegCnt = 0;
    int32_t ProductID = 0;
    int32_t ProductCnt = 0;
    std::optional<std::vector<FarmThiefInfo>> ThiefList;
    int32_t RewardCoin = 0;
    int32_t TotalExp = 0;
    int32_t RewardStar = 0;
    int32_t AnimaitonTimeInterval = 0;  // the crop animation's own timing

    [[nodiscard]] bool Matured() const {
        return LandStatus == Status::Planting &&
               (PlantStatus == LandPlantStatus::Mature || PlantStatus == LandPlantStatus::Stolen);
    }

    [[nodiscard]] bool EnableHelpHarvest() const {
        return LandStatus == Status::Planting &&
               (PlantStatus == LandPlantStatus::EnableCollected || PlantStatus == LandPlantStatus::CPCollected);
    }

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("LandID", "_landID", r.LandID);
        v("LandStatus", "_landStatus", r.LandStatus);
        v("PlantStatus", "_plantStatus", r.PlantStatus);
        v("FarmerID", "_farmerID", r.FarmerID);
        v("LeaseLeftDT", "_leaseLeftDT", r.LeaseLeftDT);
        v("MatureDT", "_matureDT", r.MatureDT);
        v("MatureLeftDT", "_matureLeftDT", r.MatureLeftDT);
        v("MoleState", "_moleState", r.MoleState);
        v("PestState", "_pestState", r.PestState);
        v("UnlockLevel", "_unlockLevel", r.UnlockLevel);
        v("UnlockStar", "_unlockStar", r.UnlockStar);
        v("VegID", "_vegID", r.VegID);
        v("PlantDT", "_plantDT", r.PlantDT);
        v("PlantID", "_plantID", r.PlantID);
        v("ShowMatureLeftDT", "_showMatureLeftDT", r.ShowMatureLeftDT);
        v("GrowDur", "_growDur", r.GrowDur);
        v("SpecialVegCnt", "_specialVegCnt", r.SpecialVegCnt);
        v("ProductID", "_productID", r.ProductID);
        v("ProductCnt", "_productCnt", r.ProductCnt);
        v("ThiefList", "_thiefList", r.ThiefList);
        v("RewardCoin", "_rewardCoin", r.RewardCoin);
        v("TotalExp", "_totalExp", r.TotalExp);
        v("RewardStar", "_rewardStar", r.RewardStar);
    }
};

struct FarmLandInfo final {
    int32_t FarmID = 0;
    int32_t UserID = 0;
    int32_t SpeedStatus = 0;
    int32_t SpeedLeftDT = 0;
    std::optional<std::vector<FarmLandItem>> LandItems;
    FarmLeaseState LeaseState{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("FarmID", "_farmID", r.FarmID);
        v("UserID", "_userID", r.UserID);
        v("SpeedStatus", "_speedStatus", r.SpeedStatus);
        v("SpeedLeftDT", "_speedLeftDT", r.SpeedLeftDT);
        v("LandItems", "_list", r.LandItems);
        v("LeaseState", "_leaseState", r.LeaseState);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
