/*
 * Fills a popup grid from the farm's gift list event and ticks the gifts' remaining time once a
 * second. OnCreate builds the view, subscribes and then requests the list; the answer arrives in
 * HandleEventMessage, which rebuilds _list, has it padded and shown, and starts the countdown. The
 * countdown holds the same entry objects as _list, so its decrements are what the next refresh of
 * the grid draws. _view is a plain pointer to the view handed to SetContentView, and _alive tells
 * a waiting countdown that the controller is gone.
 */
#include "farm/QuenGame/Farm/Backpack/BackpackViewController.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/FarmBackpackManager.h"
#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/DeviceUtils.h"

#include <algorithm>

namespace QuenGame::Farm {

namespace {

using QuenFramework::API::CppResponse::Model::Farm::FarmListInfo;
using QuenFramework::Modules::EventMsgTypes;

} // namespace

BackpackView::BackpackView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    ScrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    BubbleImage = GetComponentInChild<TesselEngine::Image>("BubbleImage");
    BubbleText = GetComponentInChild<TesselEngine::Text>("BubbleText");
    IsIpad = QuenFramework::Utils::DeviceUtils::IsIpad();
    SingleNumber = IsIpad ? 4 : 3;
}

void BackpackView::ShowBubble(QuenFramework::UI::RecyclerView::BaseViewCell& cell, int index) {
    auto* list = ScrollView.Get();
    auto* bubble = BubbleImage.Get();
    if (list == nullptr || bubble == nullptr) return;
    const auto entry = list->GetData<QuenFramework::API::CppResponse::Model::Farm::GiftBackpackItem>(index);
    if (!entry || entry->BackpackID == 0) return;
    if (auto* text = BubbleText.Get()) text->SetText(FarmBackpackManager::Get().GetBackpackDes(entry->BackpackID));
    // The last column shifts the bubble further left. With three cells per line, index 2 gives 3 %
    // 3 == 0 and 600, while index 1 gives 400.
    const bool lastOfLine = (index + 1) % SingleNumber == 0;
    const float left = lastOfLine ? (IsIpad ? 850.0f : 600.0f) : (IsIpad ? 650.0f : 400.0f);
    const auto* cellRect = cell.gameObject()->GetComponent<TesselEngine::RectTransform>();
    const auto* content = list->content();
    if (auto* rect = bubble->gameObject()->GetComponent<TesselEngine::RectTransform>(); rect != nullptr && cellRect != nullptr) {
        // The list's scroll position is added so that the bubble follows a scrolled cell: a cell
        // at y -200 with the content at 120 puts it at -200 + 500 + 120 = 420.
        const float offset = content != nullptr ? content->anchoredPosition().y : 0;
        rect->SetAnchoredPosition({cellRect->anchoredPosition().x - left, cellRect->anchoredPosition().y + 500 + offset});
    }
    auto* host = ViewBehaviour();
    if (host == nullptr) return;
    // A tap within a second of the last one must stop the earlier hide, which would otherwise cut
    // the new bubble short.
    if (_bubbleRoutine.IsValid()) host->StopCoroutine(_bubbleRoutine);
    bubble->gameObject()->SetActive(true);
    _bubbleRoutine = host->StartCoroutine(HideBubbleLater(BubbleImage));
}

TesselEngine::Routine BackpackView::HideBubbleLater(TesselEngine::Ref<TesselEngine::Image> bubble) {
    co_await TesselEngine::WaitForSeconds(1);
    // The reference is resolved after the wait, as the image may have gone in the meantime; being
    // static, the routine needs nothing from the view.
    if (auto* shown = bubble.Get()) shown->gameObject()->SetActive(false);
}

void BackpackViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    Shop::RegisterFarmShopComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(BackpackView::Template));
}

void BackpackViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<BackpackView>(*GameObjectCache());
    _view = view.get();
    // Subscribed before the request at the end, so that even a prompt answer finds the popup
    // listening.
    RegisterEventMessage(EventMsgTypes::Farm::OnGetGiftBackpackList);
    if (auto* close = _view->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
    _view->AddTouchEmptyCloseListener([this] { Close(); });
    if (auto* list = _view->ScrollView.Get()) {
        list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int index) {
            if (cell != nullptr) _view->ShowBubble(*cell, index);
        });
    }
    SetContentView(std::move(view));
    QuenFramework::API::CppRequest::FarmCppRequest::GetGiftBackpackList();
}

void BackpackViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (message.Type != EventMsgTypes::Farm::OnGetGiftBackpackList) return;
    // The cast matches the exact type that FarmBackpackManager posts. Any other payload, or one
    // without a list, leaves the grid as it was.
    const auto* info = std::any_cast<FarmListInfo<GiftBackpackItem>>(&message.Data);
    if (info == nullptr || !info->List) return;
    _list.clear();
    const auto shards = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().GiftSharedCount();
    if (shards > 0) {
        auto shard = std::make_shared<GiftBackpackItem>();
        shard->BackpackID = GiftBackpackItem::GiftSharedID;
        shard->ProductCnt = shards;
        _list.push_back(std::move(shard));
    }
    // Each entry is copied, so the countdown changes the popup's own data and not the message's.
    for (const auto& entry : *info->List) _list.push_back(std::make_shared<GiftBackpackItem>(entry));
    ReloadBackpack(_list);
    StartCountdown();
}

// Pads to a full grid (4 x 4 on a tablet, 3 x 3 on a phone), or to whole lines beyond that.
void BackpackViewController::ReloadBackpack(std::vector<std::shared_ptr<GiftBackpackItem>>& list) {
    // The padding goes into the caller's list itself. On a phone 4 entries become 9 and 10 become
    // 12; on a tablet 17 become 20.
    const size_t perLine = static_cast<size_t>(_view->SingleNumber);
    const size_t full = _view->IsIpad ? 16 : 9;
    while (list.size() < full || list.size() % perLine != 0) list.push_back(std::make_shared<GiftBackpackItem>());
    auto* grid = _view->ScrollView.Get();
    if (grid == nullptr) return;
    if (_view->IsIpad) {
        grid->SetMargin({76, 76, 32, 32});
        grid->SetSpace({76, 35});
        grid->SetFixedCount(4);
    }
    grid->ResetList(list, 0);
}

void BackpackViewController::StartCountdown() {
    auto* host = _view->ViewBehaviour();
    if (host == nullptr) return;
    // A second list answer would otherwise leave the old routine ticking on entries that are no
    // longer in _list.
    if (_timer.IsValid()) host->StopCoroutine(_timer);
    std::vector<std::shared_ptr<GiftBackpackItem>> counting;
    for (const auto& entry : _list) {
        // Gifts without a time limit have LeftDur 0 and are left out, as are the padding slots.
        if (entry->LeftDur > 0 && entry->BackpackID > 0) counting.push_back(entry);
    }
    _timer = host->StartCoroutine(Countdown(std::move(counting)));
}

// Once a second until a second passes in which nothing was counting.
TesselEngine::Routine BackpackViewController::Countdown(std::vector<std::shared_ptr<GiftBackpackItem>> counting) {
    const std::weak_ptr<const char> alive(_alive);
    while (true) {
        co_await TesselEngine::WaitForSeconds(1);
        // Checked before any member is touched, because the controller may have been destroyed
        // during the wait.
        if (alive.expired()) co_return;
        bool counted = false;
        bool removed = false;
        for (const auto& entry : counting) {
            if (entry->LeftDur <= 0) continue;
            counted = true;
            if (--entry->LeftDur > 0) continue;
            // Compares pointers, so just this entry goes. The loop's reference points into
            // counting, not _list, and stays valid through the erase. An entry with LeftDur 2
            // drops to 1 on the first tick and is removed on the second; if it was the last one,
            // the third tick ends the routine.
            _list.erase(std::remove(_list.begin(), _list.end(), entry), _list.end());
            removed = true;
        }
        if (!counted) co_return;
        if (removed) {
            ReloadBackpack(_list);
        } else if (auto* grid = _view->ScrollView.Get()) {
            grid->RefreshList(0);
        }
    }
}

} // namespace QuenGame::Farm
