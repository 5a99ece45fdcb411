// The farm's star records and vegetable configuration as the web server sends them.
#pragma once

#include "comm/Network/Http/SimpleJsonResponse.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::Http::Model {

// One star record: the change, its reason and the resulting count. Its ItemData base lets the
// parsed row serve as a recycler view item.
struct StarDetailItemModel final : UI::RecyclerView::ItemData {
    // Signed, so it can hold a loss as well as a gain.
    int64_t ChgStar = 0;
    std::optional<std::string> Reason;
    int64_t CurStar = 0;
    int32_t InsertDt = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("ChgStar", "chg_star", r.ChgStar);
        v("Reason", "reason", r.Reason);
        v("CurStar", "cur_star", r.CurStar);
        v("InsertDt", "insert_dt", r.InsertDt);
    }
};

// A page of star records with the common reply fields. LastID belongs to the page and not to a
// single row.
struct StartDetailListModel final : SimpleJsonResponse {
    std::optional<std::vector<StarDetailItemModel>> List;
    int32_t LastID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("List", "list", r.List);
        v("LastID", "last_id", r.LastID);
    }
};

// The configuration of one vegetable, an element of VegetableWebConfig. ToString prints seven of
// the thirteen fields, so a log line is not a full dump.
struct VegetableWebConfigItem final {
    enum class FarmVegType : int32_t { Primary = 1, Middle = 2, Senior = 3 };

    int32_t VegID = 0;
    std::optional<std::string> VegName;
    // Starts as 0, which is below Primary, so an unfilled type matches no enumerator.
    FarmVegType VegType{};
    // A length of time in seconds, such as 3600 for one hour, unlike the timestamps below.
    int32_t GrowUpSec = 0;
    int32_t UnlockFarmLevel = 0;
    int32_t RewardExp = 0;
    int32_t UlockStarCount = 0;
    int32_t CostStarCount = 0;
    int32_t RewardStarCount = 0;
    // The four timestamps belong to image and animation file names, as their keys show, and say
    // nothing about when a plant was sown or ripens.
    int32_t PreTimestamp = 0;
    int32_t GrowingTimestamp = 0;
    // This one goes with the grown animation and GrowingTimestamp with the growing one; the names
    // are easily swapped.
    int32_t GrowTimestamp = 0;
    int32_t StolenTimestamp = 0;

    // For log lines.
    [[nodiscard]] std::string ToString() const;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("VegID", "veg_id", r.VegID);
        v("VegName", "veg_name", r.VegName);
        v("VegType", "veg_type", r.VegType);
        v("GrowUpSec", "grow_up_sec", r.GrowUpSec);
        v("UnlockFarmLevel", "unlock_farm_level", r.UnlockFarmLevel);
        // The key spells out reward_experience, so it does not follow from the member's name.
        v("RewardExp", "reward_experience", r.RewardExp);
        v("UlockStarCount", "unlock_star_count", r.UlockStarCount);
        v("CostStarCount", "cost_star_count", r.CostStarCount);
        v("RewardStarCount", "reward_star_count", r.RewardStarCount);
        v("PreTimestamp", "shop_preview_img_filename_timestamp", r.PreTimestamp);
        v("GrowingTimestamp", "growing_anim_filename_timestamp", r.GrowingTimestamp);
        v("GrowTimestamp", "grown_anim_filename_timestamp", r.GrowTimestamp);
        v("StolenTimestamp", "stolen_anim_filename_timestamp", r.StolenTimestamp);
    }
};

// The whole vegetable list in one reply; it has no LastID, unlike the star records.
struct VegetableWebConfig final : SimpleJsonResponse {
    std::optional<std::vector<VegetableWebConfigItem>> List;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("List", "list", r.List);
    }
};

} // namespace QuenFramework::API::Http::Model
