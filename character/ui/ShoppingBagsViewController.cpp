/*
 * Runs the shopping bag page: it loads the rows, keeps the ticks, shows the split total and hands
 * the purchase over. The ticks live in the records of _data, and the totals are recomputed from
 * them after each change instead of being adjusted. Removing a row goes through CharacterManager
 * and then rebuilds _data from it. Buying sends no request from here; it checks the network and
 * the balances, closes the page and calls the opener's callback.
 */
#include "character/ui/ShoppingBagsViewController.h"

#include "character/scene/CharacterManager.h"
#include "character/ui/AlertViewController.h"
#include "character/ui/CharacterUIComponents.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/NetworkInfo.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <set>

namespace QuenGame::Character {

namespace {

using Modules::Character::CharacterManager;
using Modules::Character::OutfitConfig;
using QuenFramework::LocalizedString;
using QuenFramework::Modules::Foundation::MasterManager;

[[nodiscard]] const MasterManager& Master() { return QuenFramework::GlobalManagerCenter::Get<MasterManager>(); }

void ShowWith(TesselEngine::Component* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

} // namespace

ShoppingView::ShoppingView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    Close = GetComponentInChild<TesselEngine::Button>("Close");
    PayPriceText = GetComponentInChild<TesselEngine::Text>("PayPriceText");
    FreePriceText = GetComponentInChild<TesselEngine::Text>("FreePriceText");
    AmountText = GetComponentInChild<TesselEngine::Text>("AmountText");
    BuyBtn = GetComponentInChild<TesselEngine::Button>("BuyBtn");
    // Looked up under the same name as the button, since the gradient is a second component there.
    // RefreshPrices switches both together.
    BuyEffect = GetComponentInChild<QuenFramework::UI::UIImage::GradientImage>("BuyBtn");
    ScrollView = GetComponentInChild<QuenFramework::UI::RecyclerView::ScrollView>("ScrollView");
    PayPriceCoinIcon = GetComponentInChild<TesselEngine::Image>("PayPriceCoinIcon");
    FreePriceCoinIcon = GetComponentInChild<TesselEngine::Image>("FreePriceCoinIcon");
}

void ShoppingBagsViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterCharacterUIComponents();
    // The ShoppingView constructor takes its prefab from this cache under the same template path,
    // so the two must stay in step.
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::CharacterUI(ShoppingView::Template));
}

// Free plus Paid equals bindSum plus goldSum in both branches. With bindSum 300, goldSum 50 and a
// balance of 120, Free is 120 and Paid is 50 + 300 - 120 = 230. A balance of exactly 300 takes the
// second path: Free 300, Paid 50.
ShoppingBagsViewController::Prices ShoppingBagsViewController::Split(int64_t bindSum, int64_t goldSum, int64_t bindBalance) {
    Prices prices;
    if (bindBalance < bindSum) {
        prices.Free = bindBalance;
        prices.Paid = goldSum + bindSum - bindBalance;
        return prices;
    }
    prices.Free = bindSum;
    prices.Paid = goldSum;
    return prices;
}

void ShoppingBagsViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<ShoppingView>(*GameObjectCache());
    // The raw pointer is taken before the view is moved away; _view does not own it.
    _view = view.get();
    SetContentView(std::move(view));
    // The pointer form of any_cast yields null instead of throwing when the param is empty or of
    // another type. The page then has no callback and no preselection.
    if (const auto* given = std::any_cast<ShoppingBagsParam>(&param)) _param = *given;
    // The rows must exist before RefreshPrices sums them and ResetList shows them.
    FillData();
    if (auto* close = _view->Close) close->onClick().AddListener([this] { Close(); });
    if (auto* list = _view->ScrollView) {
        list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind) { OnCellClicked(cell, kind); });
    }
    if (auto* buy = _view->BuyBtn) buy->onClick().AddListener([this] { OnBuy(); });
    RefreshPrices();
    if (auto* list = _view->ScrollView) list->ResetList(_data, 0);
}

// Rebuilds the rows from CharacterManager and sets their ticks afresh from SelData. A suit
// preselects the outfits in its list, a single outfit only itself.
void ShoppingBagsViewController::FillData() {
    std::set<int32_t> preselection;
    if (_param.SelData) {
        const auto& selected = *_param.SelData;
        if (selected.SuitID > 0) {
            Modules::Character::OutfitFaceSuitConfig suit;
            if (Modules::Character::CharacterConfigManager::Get().TryGetSuitConfig(selected.SuitID, suit) && suit.SuitOutfitList) {
                for (const auto& member : *suit.SuitOutfitList) preselection.insert(member.OutfitID);
            }
        } else {
            preselection.insert(selected.OutfitID);
        }
    }
    _data.clear();
    // The lambda refers to the local preselection, and callers use _data right after this method,
    // so both rely on it running before GetShoppingBagData returns.
    CharacterManager::Get().GetShoppingBagData([&](const std::vector<OutfitConfig>& buy, const std::vector<OutfitInfo>& save) {
        _needSaveList = save;
        for (const auto& config : buy) {
            auto record = std::make_shared<ShoppingBagData>();
            record->Config = config;
            // An empty set means no preference and ticks each row; this also covers a suit whose
            // config is not found. With a set of {12}, outfit 12 is ticked and outfit 15 is not.
            record->IsSelected = preselection.empty() || preselection.contains(config.OutfitID);
            _data.push_back(std::move(record));
        }
    });
}

ShoppingBagsViewController::Prices ShoppingBagsViewController::GetCurSelectedOutfitInfo() const {
    int64_t bindSum = 0;
    int64_t goldSum = 0;
    int32_t count = 0;
    for (const auto& record : _data) {
        if (!record->IsSelected) continue;
        ++count;
        // Any pay type other than Gold is added to the bound-coin sum.
        if (record->Config.PayType == OutfitConfig::OutfitPayType::Gold) {
            goldSum += record->Config.OutfitPrice;
        } else {
            bindSum += record->Config.OutfitPrice;
        }
    }
    // The balance is read on each call, so the split follows its current value.
    auto prices = Split(bindSum, goldSum, Master().BindCoinCount());
    prices.Count = count;
    return prices;
}

void ShoppingBagsViewController::RefreshPrices() {
    const auto prices = GetCurSelectedOutfitInfo();
    if (auto* amount = _view->AmountText) amount->SetText(QuenFramework::Utils::Format(LocalizedString::Get("character_shop_bag_item_count"), prices.Count));
    if (auto* free = _view->FreePriceText) free->SetText(std::to_string(prices.Free));
    if (auto* paid = _view->PayPriceText) paid->SetText(std::to_string(prices.Paid));
    const bool any = prices.Count > 0;
    ShowWith(_view->PayPriceText, prices.Paid > 0);
    ShowWith(_view->PayPriceCoinIcon, prices.Paid > 0);
    // With nothing ticked, the free price stays visible, so the page shows 0 instead of no price
    // at all.
    ShowWith(_view->FreePriceText, prices.Free > 0 || !any);
    ShowWith(_view->FreePriceCoinIcon, prices.Free > 0 || !any);
    if (auto* buy = _view->BuyBtn) buy->SetEnabled(any);
    if (auto* effect = _view->BuyEffect) effect->SetEnabled(any);
}

void ShoppingBagsViewController::OnCellClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind) {
    if (cell == nullptr || _view->ScrollView == nullptr) return;
    const auto record = _view->ScrollView->GetData<ShoppingBagData>(cell->Index());
    if (!record) return;
    // The kinds are those of ShoppingBagsCell: -1 is Remove, 1 is Ticked, 0 is Unticked.
    if (kind == -1) {
        CharacterManager::Get().SetOutfitConfig(record->Config);
        if (auto* bus = QuenFramework::App::Current().EventBus()) {
            bus->Post(QuenFramework::Core::EventMessage(QuenFramework::Modules::EventMsgTypes::Character::OnCancelCharacterOutfit, {}));
        }
        // Has to follow SetOutfitConfig, because the rows are read back from the same manager.
        FillData();
        RefreshPrices();
        _view->ScrollView->ResetList(_data, 0);
        return;
    }
    // Totals are summed over _data, so this must be the very record held there. The list needs no
    // reset, as the toggle already shows the new state.
    record->IsSelected = kind == 1;
    RefreshPrices();
}

void ShoppingBagsViewController::OnBuy() {
    const auto* network = QuenFramework::App::Current().NetworkInfo();
    // A missing NetworkInfo does not block the purchase.
    if (network != nullptr && network->Reachability() == QuenFramework::NetworkInfo::NetworkReachability::NotReachable) {
        TesselEngine::Kits::Toast::Show(LocalizedString::Get("net_work_not_reachable"));
        return;
    }
    const auto prices = GetCurSelectedOutfitInfo();
    const auto& master = Master();
    // Gold alone must cover Paid, and the total must cover both parts. Paid 230 and Free 120 need
    // at least 230 gold and a total of at least 350. On failure the bag stays open beneath the
    // alert.
    if (master.GoldCoinCount() < prices.Paid || master.TotalGoldCoinCount() < prices.Paid + prices.Free) {
        AlertView::AlertParams alert(LocalizedString::Get("gold_not_enough_and_topup"), nullptr,
                                     [] { QuenFramework::API::ToNative::RouteOpToNative::OpenBuyGolds(); });
        alert.ShowCancel = false;
        Popup<AlertView::AlertViewController>(std::move(alert));
        return;
    }
    std::vector<OutfitConfig> buy;
    for (const auto& record : _data) {
        if (record->IsSelected) buy.push_back(record->Config);
    }
    // The callback and the save list are copied before Close, so the call after it does not depend
    // on this page's members.
    const auto callback = _param.BuyActionCallback;
    const auto save = _needSaveList;
    Close();
    if (callback) callback(save, buy);
}

} // namespace QuenGame::Character
