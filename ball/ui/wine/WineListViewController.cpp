/*
 * Runs the wine popup from opening to the purchase request. OnCreate reads the parameter, builds
 * the view and starts loading the offers; the answer fills _wineListData and chooses the first
 * one. _drinkData points at one of the records the list shows, so a click moves it together with
 * the IsPitchOn flags and resets the list to redraw them. DineAndWine checks the choice, the
 * recipient, the own member's state and the gold, in that order, before it sends the request and
 * closes.
 */
#include "ball/ui/wine/WineListViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/wine/WineListCell.h"
#include "ball/world/actions/MaskedBallMutexUtil.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"

namespace QuenFramework::Scenes::MaskedBall::WineList {

using namespace ::Modules::MaskedBall;

namespace {

using QuenFramework::LocalizedString;
using QuenFramework::Modules::Foundation::MasterManager;

int32_t SignedInUserID() {
    const auto* master = MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// Without a master the total is 0, so an offer with a price above 0 leads to the top-up alert.
int64_t TotalGold() {
    const auto* master = MasterManager::TryGet();
    return master != nullptr ? master->TotalGoldCoinCount() : 0;
}

PlayerController* MemberOf(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(LocalizedString::Get(key)); }

// The member name colour of the room: pink for women, teal otherwise.
TesselEngine::Color NameColor(int32_t gender) {
    return gender == 2 ? TesselEngine::Color{255 / 255.0f, 91 / 255.0f, 168 / 255.0f, 1} : TesselEngine::Color{51 / 255.0f, 159 / 255.0f, 168 / 255.0f, 1};
}

} // namespace

void WineListViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    // The name is checked first, so loading the scene again does not register the cell twice.
    if (!registry.IsRegistered("WineListCell")) registry.Register<WineListCell>("WineListCell");
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(WineListView::Template));
}

void WineListViewController::OnCreate(const std::any& param) {
    // A param of another type gives null here and leaves the default WineParam, with PeerID 0.
    if (const auto* wine = std::any_cast<WineParam>(&param)) _param = *wine;
    _isMaster = _param.PeerID == SignedInUserID();
    auto view = std::make_unique<WineListView>(*GameObjectCache());
    // The raw pointer is taken before ownership moves to SetContentView; RefreshView and
    // InitData's callback go through it.
    _wineListView = view.get();
    SetContentView(std::move(view));
    RefreshView();
    InitData();
    _wineListView->AddTouchEmptyCloseListener([this] { Close(); });
    if (auto* list = _wineListView->ScrollView.Get()) {
        list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell*, int index) { OnCellClick(index); });
    }
    if (auto* button = _wineListView->DineAndWineBtn.Get()) button->onClick().AddListener([this] { DineAndWine(); });
}

void WineListViewController::RefreshView() {
    auto& view = *_wineListView;
    auto* title = view.MineTitleText.Get();
    auto* other = view.OtherInfo.Get();
    auto* text = view.DineAndWineText.Get();
    if (_isMaster) {
        if (title != nullptr) title->SetActive(true);
        if (other != nullptr) other->SetActive(false);
        if (text != nullptr) text->SetText(LocalizedString::Get("masked_ball_drink_master"));
        return;
    }
    if (text != nullptr) text->SetText(LocalizedString::Get("masked_ball_drink_other"));
    const auto* member = MemberOf(_param.PeerID);
    // The button text is already set at this point; title and member panel stay as the prefab has
    // them.
    if (member == nullptr || member->Info() == nullptr) return;
    if (title != nullptr) title->SetActive(false);
    if (other != nullptr) other->SetActive(true);
    const auto& info = *member->Info();
    if (auto* name = view.PlayerName.Get()) {
        name->SetText(info.MakedBallName.value_or(""));
        name->SetColor(NameColor(info.Gender));
    }
    if (auto* head = view.HeadIcon.Get()) {
        MaskedBallUserCardManager::Get().DisplayAvatar(view.ViewBehaviour(), head, _param.PeerID, MaskedBallUserCardManager::AvatarSize::XSmall);
    }
}

void WineListViewController::InitData() {
    const std::weak_ptr<const char> alive(_alive);
    MaskedBallConfigManager::Get().LoadWineConfigList([this, alive](const std::vector<DrinkData>& offers) {
        // Has to come before the first use of this, which may be destroyed by now. The callback
        // holds a weak pointer so that it does not prolong the token itself.
        if (alive.expired()) return;
        const auto& config = MaskedBallConfigManager::Get();
        _wineListData.clear();
        for (const auto& offer : offers) {
            // Offers are copied, so the IsPitchOn marks set below stay out of the list that was
            // passed in.
            if (config.IsSupportWine(offer.WineId)) _wineListData.push_back(std::make_shared<DrinkData>(offer));
        }
        // With no supported offer _drinkData stays as it was, which is null on the first load, and
        // DineAndWine then refuses to buy.
        if (_wineListData.empty()) return;
        for (size_t i = 0; i < _wineListData.size(); ++i) _wineListData[i]->IsPitchOn = i == 0;
        _drinkData = _wineListData.front();
        if (auto* list = _wineListView->ScrollView.Get()) list->ResetList(_wineListData, 0);
    });
}

void WineListViewController::OnCellClick(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _wineListData.size()) return;
    _drinkData = _wineListData[static_cast<size_t>(index)];
    // One record ends up marked: index 2 of four gives false, false, true, false. The list shares
    // these records, so the reset shows the new marks.
    for (size_t i = 0; i < _wineListData.size(); ++i) _wineListData[i]->IsPitchOn = i == static_cast<size_t>(index);
    if (auto* list = _wineListView->ScrollView.Get()) list->ResetList(_wineListData, 0);
}

void WineListViewController::DineAndWine() {
    // Null until the load has answered with at least one supported offer.
    if (_drinkData == nullptr) {
        QuenFramework::Log::QuenLogger::Error("WineListViewController:Initialization is not complete.");
        return;
    }
    // The member may leave while the popup is open, so presence is checked at the press, not at
    // opening.
    if (MemberOf(_param.PeerID) == nullptr) {
        Toast("masked_ball_buy_wine_member_leave");
        Close();
        return;
    }
    if (_isMaster) {
        const auto* own = MemberOf(SignedInUserID());
        // Checked when buying for oneself; on a conflict nothing is sent and the popup stays open.
        if (own != nullptr && MaskedBallMutexUtil::IsMutex(*own, MaskedBallMutexUtil::Option::BuyWineToMaster)) return;
    }
    // Gold equal to the price passes. With 50 gold and a price of 80 the alert opens on top and
    // this popup is not closed, so the choice is kept.
    if (TotalGold() < _drinkData->WinePrice) {
        AlertView::AlertParams topUp(LocalizedString::Get("gold_not_enough_and_topup"), nullptr,
                                     [] { QuenFramework::API::ToNative::RouteOpToNative::OpenBuyGolds(); });
        Popup<AlertView::AlertViewController>(std::move(topUp));
        return;
    }
    // The popup closes right after sending, without waiting for the outcome.
    QuenFramework::API::CppRequest::MaskedBallCppRequest::BuyMaskedBallWine(_drinkData->WineId, _param.PeerID, _param.Module);
    Close();
}

} // namespace QuenFramework::Scenes::MaskedBall::WineList
