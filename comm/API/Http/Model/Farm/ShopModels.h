// The farm shop's product list and the backpack's item descriptions, as the web server sends them.
#pragma once

#include "comm/Network/Http/SimpleJsonResponse.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenGame::Farm::Shop {

// One product of the shop, usable directly as a recycler view item. BuyType names the currency
// that Price is counted in, so the two have to be read together.
struct ShopItemModel final : QuenFramework::UI::RecyclerView::ItemData {
    enum class ProductBuyType : int32_t { Voucher = 1, Coin = 2 };
    // There is no enumerator for 6, and an integer read into the enum can hold other values too,
    // so a switch over Type needs a default branch.
    enum class ProductType : int32_t { Avatar = 1, Bubble = 2, Profile = 3, Dog = 4, Fertilizer = 5, Gift = 7 };

    int32_t TimeStamp = 0;
    int32_t Duration = 0;  // days; 0 = permanent
    std::optional<std::string> Name;
    // The empty braces give 0, which is neither Voucher nor Coin, so an unfilled item does not
    // pass for either.
    ProductBuyType BuyType{};
    int32_t Price = 0;
    ProductType Type{};
    // Equal IDs under different Types are different products, so compare both.
    int32_t ID = 0;  // ornament, bubble or gift product id, by Type

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("TimeStamp", "preview_timestamp", r.TimeStamp);
        v("Duration", "duration", r.Duration);
        v("Name", "name", r.Name);
        v("BuyType", "buy_type", r.BuyType);
        v("Price", "price", r.Price);
        v("Type", "type", r.Type);
        v("ID", "id", r.ID);
    }
};

// One page of products, with LastID standing beside the rows.
struct ShopListModel final : QuenFramework::SimpleJsonResponse {
    std::optional<std::vector<ShopItemModel>> List;
    int32_t LastID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("List", "list", r.List);
        v("LastID", "last_id", r.LastID);
    }
};

// The description of one backpack item. Unlike ShopItemModel it has the reply base, so the common
// reply fields are visited for each list element as well.
struct BackpackConfigItem final : QuenFramework::SimpleJsonResponse {
    // 64-bit, unlike the 32-bit ShopItemModel::ID.
    int64_t ItemID = 0;
    int32_t Type = 0;
    std::optional<std::string> Desc;
    std::optional<std::string> Filename;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("ItemID", "item_id", r.ItemID);
        v("Type", "item_type", r.Type);
        v("Desc", "item_desc", r.Desc);
        // The key shows that this is the file name of the item's icon.
        v("Filename", "item_icon_filename", r.Filename);
    }
};

struct BackpackConfigInfo final : QuenFramework::SimpleJsonResponse {
    std::optional<std::vector<BackpackConfigItem>> List;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("List", "list", r.List);
    }
};

} // namespace QuenGame::Farm::Shop
