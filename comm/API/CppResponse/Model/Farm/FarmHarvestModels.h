// Answers to the plot operations: harvesting, stealing, cancelling a plant and fertilizing.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"
#include "comm/Network/Json/RecordAccess.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model::Farm {

struct FarmHarvestVegetableInfo final {
    enum class FarmHarvestType : int32_t {
        Default = 0,
        Farmer = 1,
        Helper = 2,
    };

    int32_t UserID = 0;  // the farm's owner
    FarmLeaseState LeaseState{};
    int64_t RewardStar = 0;
    int32_t RewardCoin = 0;
    int64_t TotalStar = 0;
    int32_t TotalCoin = 0;
    int64_t TotalExp = 0;
    FarmHarvestType HarvestType{};
    int64_t PestStar = 0;
    std::optional<std::vector<FarmLandItem>> LandItems;
    std::optional<std::vector<FarmThiefInfo>> ThiefInfos;  // filled by the farm

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_farmID", r.UserID);
        v("LeaseState", "_leaseState", r.LeaseState);
        v("RewardStar", "_rewardStar", r.RewardStar);
        v("RewardCoin", "_rewardCoin", r.RewardCoin);
        v("TotalStar", "_totalStar", r.TotalStar);
        v("TotalCoin", "_totalCoin", r.TotalCoin);
        v("TotalExp", "_totalExp", r.TotalExp);
        v("HarvestType", "_harvestType", r.HarvestType);
        v("PestStar", "_pestStar", r.PestStar);
        v("LandItems", "_landList", r.LandItems);
    }
};

// The farm's screen builds one from a harvest to play the reward animation; answers are decoded.
struct FarmStealVegetableInfo final {
    FarmStealVegetableInfo(int32_t landId, int64_t coin, int64_t star)
        : LandID(landId), ThiefStar(star), ThiefCoin(coin) {}

    int32_t UserID = 0;
    int32_t LandID = 0;
    int64_t ThiefStar = 0;
    int64_t ThiefCoin = 0;
    int64_t PestStar = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("LandID", "_landID", r.LandID);
        v("ThiefStar", "_thiefStar", r.ThiefStar);
        v("ThiefCoin", "_thiefCoin", r.ThiefCoin);
        v("PestStar", "_pestStar", r.PestStar);
    }

private:
    friend struct Network::Json::RecordAccess;
    FarmStealVegetableInfo() = default;
};

struct FarmCancelPlantInfo final {
    int32_t UserID = 0;
    int32_t LandID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_farmID", r.UserID);
        v("LandID", "_landID", r.LandID);
    }
};

struct FarmApplyFertilizerInfo final {
    int32_t UserID = 0;
    int32_t SpeedLeftDT = 0;
    int32_t SpeedStatus = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_farmID", r.UserID);
        v("SpeedLeftDT", "_speedLeftDT", r.SpeedLeftDT);
        v("SpeedStatus", "_speedStatus", r.SpeedStatus);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
