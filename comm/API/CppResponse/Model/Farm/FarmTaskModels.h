// The farm's tasks and their rewards.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Modules::Farm {
class FarmAnimationManager;  // the farm's reward fly-to animations
}

namespace QuenFramework::API::CppResponse::Model::Farm {

enum class FarmTaskStatus : int32_t {
    InTask = 0,
    Reward = 1,
    Finished = 2,
};

enum class FarmRewardType : int32_t {
    None = -1,
    Star = 0,
    Gold = 1,
    Exp = 2,
    Voucher = 3,
    Fertilizer = 4,
};

struct FarmTaskItem final : UI::RecyclerView::ItemData {
    FarmTaskStatus TaskStatus{};
    int32_t RewardCnt = 0;
    std::optional<std::string> TaskText;
    int32_t LeftDur = 0;
    FarmRewardType RewardType{};
    int32_t TotalCnt = 0;
    int32_t CurCnt = 0;
    int32_t TaskID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("TaskStatus", "_taskStatus", r.TaskStatus);
        v("RewardCnt", "_rewardCnt", r.RewardCnt);
        v("TaskText", "_taskText", r.TaskText);
        v("LeftDur", "_leftDur", r.LeftDur);
        v("RewardType", "_rewardType", r.RewardType);
        v("TotalCnt", "_totalCnt", r.TotalCnt);
        v("CurCnt", "_curCnt", r.CurCnt);
        v("TaskID", "_taskID", r.TaskID);
    }
};

struct FarmTaskReward final {
    FarmTaskStatus TaskStatus{};
    int32_t RewardCnt = 0;
    FarmRewardType RewardType{};
    int32_t TaskID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("TaskStatus", "_taskStatus", r.TaskStatus);
        v("RewardCnt", "_rewardCnt", r.RewardCnt);
        v("RewardType", "_rewardType", r.RewardType);
        v("TaskID", "_taskID", r.TaskID);
    }
};

// What the pesticide reward popup opens with; never on the wire.
struct FarmReward final {
    FarmTaskReward taskReward;
    ::Modules::Farm::FarmAnimationManager* animaitonParams = nullptr;  // owned by the farm's home screen
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
