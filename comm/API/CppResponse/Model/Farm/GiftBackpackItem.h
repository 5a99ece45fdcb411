// One row of the farm's gift backpack.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>

namespace QuenFramework::API::CppResponse::Model::Farm {

struct GiftBackpackItem final : UI::RecyclerView::ItemData {
    // The backpack id of the row the backpack screen puts first for the user's gift shards.
    static constexpr int64_t GiftSharedID = -100;

    int64_t BackpackID = 0;
    int32_t LeftDur = 0;
    int64_t ProductCnt = 0;
    int32_t ProductID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("BackpackID", "_backpackID", r.BackpackID);
        v("LeftDur", "_leftDur", r.LeftDur);
        v("ProductCnt", "_productCnt", r.ProductCnt);
        v("ProductID", "_productID", r.ProductID);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
