/*
 * Runs the seed list popup from opening to planting or unlocking. OnCreate builds the view,
 * registers for the two answers and then sends the requests; the answers come back through
 * HandleEventMessage, which fills or refreshes the list. A tap on a seed ends in a toast, in the
 * unlock dialog, or in closing the popup and planting. The seeds, their order and the scroll flag
 * live in FarmVegetableManager and outlast the popup, so OnDestroy has to put its flags back. Work
 * that finishes after closing uses captured values, not this controller.
 */
#include "farm/QuenGame/Farm/Vegetables/VegetablesViewController.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesView.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Model/AnimatorEvent.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/Format.h"

#include <memory>
#include <vector>

namespace QuenGame::Farm::Vegetables {

using ::Modules::Farm::FarmVegetableManager;
using QuenFramework::API::CppRequest::FarmCppRequest;
using QuenFramework::LocalizedString;
using Ids = QuenFramework::Modules::EventMsgTypes::Farm;
using Item = FarmVegetableManager::FarmVegetableItem;
using Status = Item::FarmVegatableStatus;
using AccountState = QuenFramework::API::CppResponse::Model::App::AccountState;

namespace {

int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

// Sends the plant request and remembers the seed for the next opening of the list, on the own
// farm or on others' farms.
void Plant(int32_t farmID, int32_t landID, int32_t vegID, bool ownFarm) {
    FarmCppRequest::PlantVegetables(farmID, landID, vegID);
    if (ownFarm) {
        FarmVegetableManager::SetFarmVegetableOrderID(vegID);
    } else {
        FarmVegetableManager::SetOtherFarmVegetableOrderID(vegID);
    }
}

// Asked by callbacks that run later, after an account answer or an animation, when the player may
// already have left the farm scene.
bool InFarm() { return QuenFramework::Scenes::SceneControllerManager::Get<FarmSceneController>() != nullptr; }

} // namespace

void VegetablesViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) { VegetablesView::OnSceneLoading(controller); }

void VegetablesViewController::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty param and for any type other than
    // int32_t, without converting. A land id passed as int64_t would therefore leave _landID at 0,
    // just as no param does.
    if (const auto* landID = std::any_cast<int32_t>(&param)) _landID = *landID;
    auto& seeds = FarmVegetableManager::Get();
    seeds.OpenedVegetables = true;

    auto view = std::make_unique<VegetablesView>(*GameObjectCache());
    // The raw pointer is taken before the move, because SetContentView takes over ownership. _view
    // only borrows the view and is cleared in OnDestroy.
    _view = view.get();
    SetContentView(std::move(view));
    _view->SelectTab(seeds.OrderType());

    // The guide points into the list: the list holds still and the guide stays above it.
    if (FarmGuideManager::Get().GuideIsAlready()) {
        if (auto* list = _view->ScrollView) list->SetIsSlide(false);
        QuenFramework::App::Current().EventBus()->Post(QuenFramework::Core::EventMessage(Ids::OnGuideSetAsLastSibling, {}));
    }
    // Both events are registered before the requests at the end of this method are sent, so an
    // early answer still finds its handler.
    RegisterEventMessage(Ids::OnGetVegetables);
    RegisterEventMessage(Ids::OnGetVegetableConfigs);
    if (auto* list = _view->ScrollView) {
        list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, TesselEngine::GameObject* lock, int index) {
            OnVegetableItemClicked(cell, lock, index);
        });
    }
    _tabToken = _view->TabItemClickDelegate.Subscribe([this](FarmVegetableOrderType order) { OnSortedClick(order); });
    _view->AddTouchEmptyCloseListener([this] { Close(); });
    if (auto* close = _view->CloseButton) close->onClick().AddListener([this] { Close(); });

    // Asks for the shown farm's seeds, which need not be the player's own, in the order whose tab
    // was selected above.
    FarmCppRequest::GetVegetables(FarmManager::Get().UserID(), static_cast<int32_t>(seeds.OrderType()));
    seeds.GetVegetableConfig();
}

void VegetablesViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (_view == nullptr || _view->ScrollView == nullptr) return;
    if (message.Type == Ids::OnGetVegetables) {
        auto& seeds = FarmVegetableManager::Get();
        const auto& list = seeds.GetVegetables();
        // NeedScrollTo works for one answer: when it is false, this answer is shown from index 0,
        // and the flag then returns to true, so the next answer scrolls to the index from
        // GetScrollToIndex again.
        ShowList(seeds.NeedScrollTo ? seeds.GetScrollToIndex(list) : 0);
        seeds.NeedScrollTo = true;
        return;
    }
    // New configs leave the seed records as they are, so the list is refreshed without a new set
    // of copies.
    if (message.Type == Ids::OnGetVegetableConfigs) _view->ScrollView->RefreshList(0);
}

// The list takes its own copies of the cached records, so a later answer that replaces the
// cache never leaves the cells pointing at records that are gone.
void VegetablesViewController::ShowList(int index) {
    const auto& list = FarmVegetableManager::Get().GetVegetables();
    std::vector<std::shared_ptr<Item>> records;
    records.reserve(list.size());
    for (const auto& item : list) records.push_back(std::make_shared<Item>(item));
    _view->ScrollView->ResetList(records, index);
}

void VegetablesViewController::OnSortedClick(FarmVegetableOrderType order) {
    auto& seeds = FarmVegetableManager::Get();
    if (order == seeds.OrderType()) return;
    const auto& list = seeds.GetVegetables(order);
    // An order with nothing cached is requested, and the list on screen stays until
    // OnGetVegetables arrives. A cached order is shown at once without a request.
    if (list.empty()) {
        FarmCppRequest::GetVegetables(FarmManager::Get().UserID(), static_cast<int32_t>(order));
        return;
    }
    ShowList(seeds.GetScrollToIndex(list));
}

// The record in the list gives the seed and its lock status, while the prices come from the web
// config found by VegID. Only an Unlocked seed goes on to planting; Locked ends in a toast and
// EnableUnlocked in the confirm dialog.
void VegetablesViewController::OnVegetableItemClicked(QuenFramework::UI::RecyclerView::BaseViewCell*, TesselEngine::GameObject* lockObject,
                                                      int index) {
    if (_view == nullptr || _view->ScrollView == nullptr) return;
    const auto item = _view->ScrollView->GetData<Item>(index);
    if (item == nullptr) return;
    const auto& configs = FarmVegetableManager::Get().VegetableConfigs();
    const auto found = configs.find(item->VegID);
    if (found == configs.end()) return;  // the closing tile, or a seed the web config lacks
    const auto& config = found->second;
    const auto& farm = FarmManager::Get();
    const auto& info = farm.Info();

    switch (item->VegStatus) {
    case Status::Locked:
        ShowToast("farm_veg_locked");
        return;
    case Status::EnableUnlocked:
        Unlock(config.VegID, config.UlockStarCount, lockObject);
        return;
    case Status::Unlocked:
        break;
    default:
        return;
    }
    // A balance equal to the price is enough: with a cost of 50, 50 stars pass and 49 show the
    // toast. The list stays open after the toast, since Close() comes later.
    if (info.Star < config.CostStarCount) {
        ShowToast("farm_star_not_enough");
        return;
    }
    // Everything planting needs is copied before Close(), so no member of this controller is read
    // once closing has begun. ownFarm is also fixed here and decides which remembered seed Plant
    // updates.
    const int32_t farmID = info.UserID;
    const int32_t landID = _landID;
    const int32_t vegID = item->VegID;
    const bool ownFarm = farm.IsOwner();
    Close();
    if (farmID == MasterID()) {
        Plant(farmID, landID, vegID, ownFarm);
        return;
    }
    // Planting on someone else's farm only while that account is in order; the list is already
    // closed when the answer comes, so the answer carries everything it needs.
    QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::UserManager>().QueryUserAccountState(
        farmID, [farmID, landID, vegID, ownFarm](int32_t, const QuenFramework::API::CppResponse::Model::App::UserAccountState& state) {
            // Once the farm has been left, the answer is dropped: nothing is planted and no toast
            // appears over another scene.
            if (!InFarm()) return;
            switch (state.State) {
            case AccountState::Normal: Plant(farmID, landID, vegID, ownFarm); return;
            case AccountState::Forbidden: ShowToast("user_account_has_forbid"); return;
            case AccountState::Cancellation: ShowToast("user_account_has_delete"); return;
            default: ShowToast("masked_ball_op_fail"); return;
            }
        });
}

// Asks for confirmation, then plays the lock's opening and sends the unlock request when it ends.
// The callbacks capture values and a Ref but not this, so they do not depend on the popup still
// being there.
void VegetablesViewController::Unlock(int32_t vegID, int32_t unlockStars, TesselEngine::GameObject* lockObject) {
    const std::string price = LocalizedString::Get("farm_text_icon_star") + QuenFramework::Utils::ConvertUtils::ChineseUnit(unlockStars);
    const std::string text = QuenFramework::Utils::Format(LocalizedString::Get("farm_unlock_confirm"), price);
    // The dialog may be confirmed much later, so the lock is held through a Ref and checked for
    // null then, instead of keeping the raw pointer.
    TesselEngine::Ref<TesselEngine::GameObject> lock(lockObject);
    Popup<Common::AlertViewController>(Common::AlertParams(text, nullptr, [vegID, unlockStars, lock] {
        // The balance is read when the player confirms, not when the dialog opens, so stars spent
        // in between count.
        if (FarmManager::Get().Info().Star < unlockStars) {
            ShowToast("farm_star_not_enough");
            return;
        }
        TesselEngine::GameObject* object = lock.Get();
        auto* animator = object != nullptr ? object->GetComponent<TesselEngine::Animator>() : nullptr;
        if (animator == nullptr || !animator->HasState(0, TesselEngine::Animator::StringToHash("Lock02"))) {
            FarmCppRequest::UnlockVegetables(vegID);  // no opening to wait for: a lock without it never blocks the unlock
            return;
        }
        auto* relay = object->GetComponent<QuenFramework::Model::AnimatorEvent>();
        // The relay is added once and reused afterwards. Assigning OnEndEvent replaces the earlier
        // callback, so repeated confirms on one lock object do not pile up handlers.
        if (relay == nullptr) relay = object->AddComponent<QuenFramework::Model::AnimatorEvent>();
        animator->Play("Lock02");
        relay->OnEndEvent = [vegID] {
            if (InFarm()) FarmCppRequest::UnlockVegetables(vegID);
        };
    }));
}

// During the guide the back key leaves the farm on the phones, as the guide's own back key does,
// and does nothing elsewhere; the list never closes under the guide.
void VegetablesViewController::OnAndroidBackButtonPressed() {
    auto& guide = FarmGuideManager::Get();
    if (!guide.GuideIsAlready()) {
        Close();
        return;
    }
    using QuenFramework::Utils::Platform;
    const Platform platform = QuenFramework::Utils::EnvUtils::GetPlatform();
    if (platform == Platform::Android || platform == Platform::IOS) guide.CloseFarm();
}

// Undoes what OnCreate set up. The tab token is given back while _view still points at the
// delegate's owner; clearing _view afterwards makes late events and cell clicks return at their
// first check.
void VegetablesViewController::OnDestroy() {
    if (_view != nullptr) _view->TabItemClickDelegate.Unsubscribe(_tabToken);
    auto& seeds = FarmVegetableManager::Get();
    seeds.NeedScrollTo = true;
    seeds.OpenedVegetables = false;
    ::Modules::Farm::FarmCreatureManager::Get().CancelHighlighted(-1);
    _view = nullptr;
}

} // namespace QuenGame::Farm::Vegetables
