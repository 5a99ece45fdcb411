// The farm walk's screens over the home page: the pet's feed question, confirmed; the shop,
// whose products are listed and one bought that the balance covers; the purchase-success popup
// and the balance after it; then the shop closed.
#include "tools/demo/FarmWalk.h"

#include "engine/Kits/Toast/Toast.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/Shop/ShopBuySuccessViewController.h"
#include "farm/QuenGame/Farm/Shop/ShopViewController.h"
#include "tools/demo/FarmWalkParts.h"
#include "uikit/list/ScrollView.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace QuenDemo {

namespace {

using namespace WalkParts;
using QuenGame::Farm::Shop::ShopItemModel;
using Row = std::pair<int, TesselEngine::GameObject*>;  // a record index and the cell showing it

// The list's rows on screen, in record order.
std::vector<Row> Rows(const QuenFramework::UI::RecyclerView::ScrollView& list) {
    std::vector<Row> rows;
    for (const auto& item : list.cellsInUse()) {
        if (item.active && item.transform && item.transform->gameObject()->activeSelf()) rows.emplace_back(item.actualIndex, item.transform->gameObject());
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return rows;
}

// The row's price as the user reads it: the price text and the coin beside it.
std::string PriceOf(const TesselEngine::GameObject& row) {
    auto* price = row.FindDescendant("PriceText");
    const char* coin = Shown(price != nullptr ? price->FindDescendant("GoldIcon") : nullptr)  ? "gold"
                       : Shown(price != nullptr ? price->FindDescendant("ExcIcon") : nullptr) ? "vouchers"
                                                                                              : "?";
    return TextOf(price) + " " + coin;
}

// The cheapest gold product the balance covers, by record index; -1 for none. Fertilizer is a
// tool for the bar rather than a product with a success popup, and its first purchase asks.
int CheapestCovered(const QuenFramework::UI::RecyclerView::ScrollView& list) {
    const auto balance = Master().TotalGoldCoinCount();
    int best = -1;
    int32_t bestPrice = 0;
    for (int i = 0; i < static_cast<int>(list.numItems()); ++i) {
        const auto item = list.GetData<ShopItemModel>(i);
        if (!item || item->BuyType != ShopItemModel::ProductBuyType::Coin || item->Type == ShopItemModel::ProductType::Fertilizer) continue;
        if (item->Price > balance || (best >= 0 && item->Price >= bestPrice)) continue;
        best = i;
        bestPrice = item->Price;
    }
    return best;
}

} // namespace

bool FarmWalk::OverHome(QuenFramework::Scenes::UI::SceneViewController& top) {
    if (dynamic_cast<QuenGame::Farm::Common::AlertViewController*>(&top) != nullptr && _step == Step::Fed && !_asked) {
        Describe();
        if (++_popupFrames < ReadingFrames) return true;
        _popupFrames = 0;
        _asked = true;
        Say("== the feed question asks \"%s\"; the user confirms\n", TextOf(WidgetOf(top, "TitleText")).c_str());
        if (!TapOn(WidgetOf(top, "ConfirmButton"))) _asked = false;
        return true;
    }
    if (dynamic_cast<QuenGame::Farm::Shop::ShopBuySuccessViewController*>(&top) != nullptr && _step == Step::Bought) {
        Describe();
        if (_popupFrames++ == 0) {
            const auto& toasts = TesselEngine::Kits::Toast::Current().Shown();
            Say("  shop  purchase-success popup for %s, toast \"%s\"\n", _bought.c_str(), toasts.empty() ? "" : toasts.back().c_str());
        }
        if (_popupFrames < ReadingFrames) return true;
        Say("== the user closes the purchase-success popup (balance: %s)\n", Balance().c_str());
        CloseScreen(top);
        Next();
        return true;
    }
    if (dynamic_cast<QuenGame::Farm::Shop::ShopViewController*>(&top) == nullptr) return false;
    Describe();
    switch (_step) {
    case Step::ShopListed: ListShop(top); return true;
    case Step::Bought:
        if (++_waitFrames < 10 * ReadingFrames) return true;
        Say("== no purchase-success popup opened\n");
        _step = Step::ShopClosed;
        _popupFrames = 0;
        return true;
    case Step::ShopClosed:
        if (++_popupFrames % ReadingFrames != 0) return true;  // again should the finger miss
        Say("== the user closes the shop\n");
        CloseScreen(top);
        return true;
    default: return false;
    }
}

// Once the shop's rows are drawn and read: each product as the user reads it, then a finger on
// the buy button of the cheapest one the balance covers.
void FarmWalk::ListShop(QuenFramework::Scenes::UI::SceneViewController& shop) {
    auto* root = shop.GameObject();
    auto* list = root != nullptr ? root->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>() : nullptr;
    const auto rows = list != nullptr && list->numItems() > 0 ? Rows(*list) : std::vector<Row>{};
    if (rows.empty()) {
        if (++_waitFrames < 10 * ReadingFrames) return;
        Say("== the shop lists no product; the user closes it\n");
        _step = Step::ShopClosed;
        _popupFrames = ReadingFrames - 1;
        return;
    }
    if (++_popupFrames < ReadingFrames) return;
    Say("  shop  %u products\n", list->numItems());
    for (const auto& row : rows) Say("  shop  %s: %s\n", TextOf(row.second->FindDescendant("NameText")).c_str(), PriceOf(*row.second).c_str());
    const int chosen = CheapestCovered(*list);
    const auto found = std::find_if(rows.begin(), rows.end(), [chosen](const Row& row) { return row.first == chosen; });
    if (found == rows.end()) {
        Say("== the balance (%s) covers no product on screen; the user closes the shop\n", Balance().c_str());
        _step = Step::ShopClosed;
        _popupFrames = ReadingFrames - 1;
        return;
    }
    const auto item = list->GetData<ShopItemModel>(chosen);
    _bought = item->Name.value_or("");
    Say("== the user buys %s for %d gold (balance: %s)\n", _bought.c_str(), item->Price, Balance().c_str());
    TapOn(found->second->FindDescendant("Buybtn"));
    Next();
}

} // namespace QuenDemo
