// One page of the farm's notices (what others did on the user's farm), as the web server sends it.
#pragma once

#include "comm/Network/Http/SimpleJsonResponse.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenGame::Farm::Notice {

// One notice, which can itself serve as a recycler view item through its ItemData base. Nested in
// a page, it describes no common reply fields.
struct NoticeDetailItemModel final : QuenFramework::UI::RecyclerView::ItemData {
    // Text, while the page's LastID is an integer, so the two cannot be compared directly.
    std::optional<std::string> Id;
    int32_t OwnerID = 0;
    int32_t Action = 0;
    int32_t FarmerID = 0;
    int32_t PickerID = 0;
    int32_t VegID = 0;
    int32_t LandID = 0;
    int64_t Coin = 0;
    int64_t Exp = 0;
    int64_t Star = 0;
    int32_t LogDt = 0;  // Unix time in seconds

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Id", "id", r.Id);
        v("OwnerID", "owner_id", r.OwnerID);
        v("Action", "action", r.Action);
        v("FarmerID", "farmer_id", r.FarmerID);
        v("PickerID", "picker_id", r.PickerID);
        v("VegID", "veg_id", r.VegID);
        v("LandID", "land_id", r.LandID);
        v("Coin", "coin", r.Coin);
        v("Exp", "exp", r.Exp);
        v("Star", "star", r.Star);
        v("LogDt", "log_dt", r.LogDt);
    }
};

// A page of notices, with one LastID for the whole page beside the rows.
struct NoticeDetailListModel final : QuenFramework::SimpleJsonResponse {
    // A page without notices holds an empty vector; no value means the list was not filled in.
    std::optional<std::vector<NoticeDetailItemModel>> List;
    int32_t LastID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        // The short name works in this namespace because a class inherits its base's own name.
        SimpleJsonResponse::Describe(v, r);
        v("List", "list", r.List);
        v("LastID", "last_id", r.LastID);
    }
};

} // namespace QuenGame::Farm::Notice
