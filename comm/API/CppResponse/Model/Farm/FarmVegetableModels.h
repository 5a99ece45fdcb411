// The seed list: which vegetables the farm may plant and how they unlock.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmVegetableOrderType.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model::Farm {

struct FarmVegetableItem final : UI::RecyclerView::ItemData {
    enum class FarmVegatableStatus : int32_t {
        Unlocked = 0,
        EnableUnlocked = 1,
        Locked = 2,
    };
    // Host rows are Normal; the seed list appends one row of its own, for the owner or a visitor.
    enum class Type : int32_t {
        Normal = 0,
        Expect = 1,
        Other = 2,
    };

    int32_t VegID = 0;
    FarmVegatableStatus VegStatus{};
    int32_t UnlockLevel = 0;
    int64_t UnlockStar = 0;
    int32_t FirstReward = 0;
    Type CellType{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("VegID", "_vegID", r.VegID);
        v("VegStatus", "_vegStatus", r.VegStatus);
        v("UnlockLevel", "_unlockLevel", r.UnlockLevel);
        v("UnlockStar", "_unlockStar", r.UnlockStar);
        v("FirstReward", "_firstReward", r.FirstReward);
    }
};

struct FarmVegetablesInfo final {
    std::optional<std::vector<FarmVegetableItem>> VegetableItems;
    int32_t UserID = 0;
    Modules::Farm::FarmVegetableOrderType OrderType{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("VegetableItems", "_list", r.VegetableItems);
        v("UserID", "_farmID", r.UserID);
        v("OrderType", "_orderType", r.OrderType);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
