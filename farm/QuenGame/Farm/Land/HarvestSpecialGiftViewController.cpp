/*
 * Shows a harvest's special gifts in the slots of a prefab's grid. The view's constructor collects
 * the slots, and OnCreate takes the steps, wires the confirm button, hands the view over and then
 * fills the slots. The loading hook has to cache the prefab before a popup is created.
 */
#include "farm/QuenGame/Farm/Land/HarvestSpecialGiftViewController.h"

#include "comm/Modules/Foundation/GiftManager.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Land {

using QuenFramework::Modules::Foundation::GiftManager;

HarvestSpecialGiftView::HarvestSpecialGiftView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    auto* grid = GetChild("GridImage");
    // Without a grid List stays empty, and the popup still opens with its confirm button.
    if (grid == nullptr) return;
    // Each child of the grid becomes a slot, in grid order, even when its icon or count is
    // missing; RefreshView tests those parts one by one.
    for (const auto& owned : grid->children()) {
        auto* child = owned.get();
        Slot slot;
        slot.Object = child;
        if (auto* icon = child->transform()->Find("GoldImage/IconImage")) slot.Icon = icon->GetComponent<QuenFramework::UI::UriImage>();
        if (auto* count = child->transform()->Find("GoldImage/CntText")) slot.Count = count->GetComponent<TesselEngine::Text>();
        List.push_back(std::move(slot));
    }
}

void HarvestSpecialGiftView::RefreshView(const HarvestVegetableParams& params) {
    // The grid has a fixed number of slots: gifts beyond them are not shown, never written past it.
    if (params.Gifts.size() > List.size()) {
        // With 8 gifts and 6 slots this reports that the last 2 are not shown. The subtraction is
        // unsigned and can't wrap, because the condition has already established that there are
        // more gifts than slots.
        QuenFramework::Log::QuenLogger::Warn("HarvestSpecialGiftView: {0} gifts for {1} slots; the last {2} are not shown", params.Gifts.size(),
                                             List.size(), params.Gifts.size() - List.size());
    }
    auto gift = params.Gifts.begin();
    // Slots and gifts advance together. With 2 gifts and 4 slots the first two slots are filled,
    // then the iterator is at the end, so the other two are hidden and skipped before anything
    // dereferences it.
    for (auto& slot : List) {
        const bool shown = gift != params.Gifts.end();
        if (slot.Object) slot.Object->SetActive(shown);
        if (!shown) continue;
        if (slot.Icon) {
            QuenFramework::GlobalManagerCenter::Get<GiftManager>().DisplayGiftAvatar(ViewBehaviour(), gift->ProductID, slot.Icon.Get(),
                                                                                     GiftManager::GiftImageSize::Middle);
        }
        if (slot.Count) slot.Count->SetText(std::to_string(gift->ProductCnt));
        ++gift;
    }
}

void HarvestSpecialGiftViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(HarvestSpecialGiftView::Template));
}

void HarvestSpecialGiftViewController::OnCreate(const std::any& param) {
    TakeParams(param);
    auto view = std::make_unique<HarvestSpecialGiftView>(*GameObjectCache());
    if (view->ConfirmButton) view->ConfirmButton->onClick().AddListener([this] { Dismiss(); });
    // The reference is taken before the move, which leaves the unique pointer null; the view
    // itself lives on with its new owner.
    auto& shown = *view;
    SetContentView(std::move(view));
    shown.RefreshView(Params());
}

} // namespace QuenGame::Farm::Land
