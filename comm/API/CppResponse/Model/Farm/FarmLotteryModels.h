// The farm's prize wheel: its rewards, its draw options and what a draw won.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model::Farm {

struct FarmLotteryRewardModel final {
    int32_t RewardID = 0;
    int32_t RewardCnt = 0;
    FarmRewardType RewardType{};
    int32_t RewardWeight = 0;
    int32_t ProductID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("RewardID", "_rewardID", r.RewardID);
        v("RewardCnt", "_rewardCnt", r.RewardCnt);
        v("RewardType", "_rewardType", r.RewardType);
        v("RewardWeight", "_rewardWeight", r.RewardWeight);
        v("ProductID", "_productID", r.ProductID);
    }
};

struct FarmLotteryTimesModel final {
    int32_t DrawCnt = 0;
    int32_t OriginalPrice = 0;
    int32_t Price = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("DrawCnt", "_drawCnt", r.DrawCnt);
        v("OriginalPrice", "_originalPrice", r.OriginalPrice);
        v("Price", "_price", r.Price);
    }
};

struct FarmLotteryConfigInfo final {
    int32_t HasFree = 0;  // non-zero while a free draw is available
    std::optional<std::vector<FarmLotteryRewardModel>> RewardList;
    std::optional<std::vector<FarmLotteryTimesModel>> TimesList;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("HasFree", "_hasFree", r.HasFree);
        v("RewardList", "_list", r.RewardList);
        v("TimesList", "_goldList", r.TimesList);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
