/*
 * Lists the shop's products and turns a tap into a preview or a purchase. OnCreate builds the view
 * and requests the list, and OnGetShopList turns the answer into the records the list view holds.
 * Taps come back from ShopCell through OnCellClicked with the cell and an action, and its index
 * leads to the record. A purchase is checked against the user's balance first and then sent as a
 * request to the host; the success popup is not opened from here.
 */
#include "farm/QuenGame/Farm/Shop/ShopViewController.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/Http/FarmHttpAPI.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"
#include "farm/QuenGame/Farm/Shop/ShopProductPreviewController.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/DeviceUtils.h"

#include <vector>

namespace QuenGame::Farm::Shop {

using QuenFramework::UI::RecyclerView::BaseViewCell;

ShopView::ShopView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    ShopTitleText = GetComponentInChild<TesselEngine::Text>("ShopTitle");
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    ScrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
    // The footer sits on the list's own object, so without a list it stays empty.
    if (auto* list = ScrollView.Get()) RefreshFooter = list->gameObject()->GetComponent<QuenFrameWrok::UI::RefreshControl::RefreshFooter>();
}

void ShopViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterFarmShopComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(ShopView::Template));
}

void ShopViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<ShopView>(*GameObjectCache());
    _view = view.get();
    if (auto* title = _view->ShopTitleText.Get()) title->SetText(QuenFramework::LocalizedString::Get("farm_shop_title"));
    if (auto* close = _view->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
    _view->AddTouchEmptyCloseListener([this] { Close(); });
    // Set before the list is requested, so the callback is in place when the first rows appear.
    if (auto* list = _view->ScrollView.Get()) list->OnCellClicked([this](BaseViewCell* cell, int action) { OnCellClicked(cell, action); });
    SetContentView(std::move(view));
    QuenFramework::API::Http::FarmHttpAPI::GetShopList(
        [this, alive = std::weak_ptr<const char>(_alive)](bool successful, const auto&, std::optional<ShopListModel> model, auto) {
            // The answer may come after the popup has closed; the expired token then stops it
            // before this is used.
            if (alive.expired()) return;
            OnGetShopList(successful, model);
        });
}

void ShopViewController::OnGetShopList(bool successful, const std::optional<ShopListModel>& model) {
    // A failed or empty answer leaves the list untouched, with no message to the user.
    if (!successful || !model || _view == nullptr) return;
    auto* list = _view->ScrollView.Get();
    if (list == nullptr) return;
    // An iPad gets three items across with wider gaps, set before the records go in; other devices
    // keep the template's layout.
    if (QuenFramework::Utils::DeviceUtils::IsIpad()) {
        list->SetSpace({45, 29});
        list->SetFixedCount(3);
    }
    std::vector<std::shared_ptr<ShopItemModel>> records;
    // A successful answer without a list still resets the view, to no rows.
    if (model->List) {
        for (const auto& item : *model->List) records.push_back(std::make_shared<ShopItemModel>(item));
    }
    list->ResetList(records, 0);
}

void ShopViewController::OnCellClicked(BaseViewCell* cell, int action) {
    if (cell == nullptr) return;
    // The buy button is handled first and does its own range check; any other action opens the
    // preview.
    if (action == static_cast<int>(ShopActionType::BuyButton)) {
        OnBuyButtonClick(cell->Index());
        return;
    }
    auto* list = _view->ScrollView.Get();
    if (list == nullptr || cell->Index() < 0 || static_cast<uint32_t>(cell->Index()) >= list->numItems()) return;
    // The record goes on as a shared pointer, the type the preview expects in its parameter.
    if (auto record = list->GetData<ShopItemModel>(cell->Index())) Popup<ShopProductPreviewController>(record);
}

void ShopViewController::OnBuyButtonClick(int index) {
    auto* list = _view->ScrollView.Get();
    // The index comes from a cell and is checked against the current number of items before the
    // record is read.
    if (list == nullptr || index < 0 || static_cast<uint32_t>(index) >= list->numItems()) return;
    const auto record = list->GetData<ShopItemModel>(index);
    if (!record) return;
    using BuyType = ShopItemModel::ProductBuyType;
    using Type = ShopItemModel::ProductType;
    const auto& master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>();
    // Equal is enough: with a price of 500, 499 coins show the toast and 500 go through. The check
    // covers only the user's known balance and saves a request that could not succeed; a currency
    // other than coins or vouchers passes without one.
    if (record->BuyType == BuyType::Coin && master.TotalGoldCoinCount() < record->Price) {
        ShowToast("coin_not_enough");
        return;
    }
    if (record->BuyType == BuyType::Voucher && master.FarmStamp() < record->Price) {
        ShowToast("farm_stamp_not_enough");
        return;
    }
    using QuenFramework::API::CppRequest::FarmCppRequest;
    // Each kind of product has its own request. A gift sends its price, the bubbles and
    // decorations their duration, and a decoration also its type as a number.
    switch (record->Type) {
    case Type::Gift:
        FarmCppRequest::BuyBackpackProduct(record->ID, record->Price);
        break;
    case Type::Bubble:
        FarmCppRequest::BuyMessageBubble(record->ID, record->Duration);
        break;
    case Type::Avatar:
    case Type::Profile:
        FarmCppRequest::BuyOrnament(record->ID, static_cast<int32_t>(record->Type), 1, record->Duration);
        break;
    case Type::Fertilizer:
        BuyFertilizer(*record);
        break;
    default:
        // An unknown type is still sent as an ornament, with -1 in place of the type.
        FarmCppRequest::BuyOrnament(record->ID, -1, 1, record->Duration);
        break;
    }
}

// Asked once per device: the flag is set as the question opens, whatever the answer.
void ShopViewController::BuyFertilizer(const ShopItemModel& item) {
    auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
    const std::string key = QuenFramework::Storage::ToString(QuenFramework::Storage::GlobalSpacePrefKey::BuyFertilizer);
    // A missing flag reads as false, so the first purchase leads to the question and later ones go
    // straight to the request.
    if (prefs.GetBool(key, false)) {
        QuenFramework::API::CppRequest::FarmCppRequest::BuyFertilizer();
        return;
    }
    const auto text = QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("farm_buy_fer_first"), item.Price);
    // The confirm action captures nothing, so it does not depend on this controller or on item
    // still existing when the user answers.
    Popup<Common::AlertViewController>(Common::AlertParams(text, nullptr, [] { QuenFramework::API::CppRequest::FarmCppRequest::BuyFertilizer(); }));
    prefs.SetBool(key, true);
}

} // namespace QuenGame::Farm::Shop
