/*
 * Fills a list with the background outfits and applies each tap at once. OnSceneLoading adds the
 * prefab that BackdropView later takes from the cache. OnCreate then builds the records, connects
 * the close button and hands the list its tap handler before its data. Taps arrive in
 * OnCellClicked, which updates the selection and the creature manager and then redraws the list.
 */
#include "character/ui/BackdropViewController.h"

#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "character/ui/CharacterUIComponents.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Character {

BackdropView::BackdropView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    ScrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
}

void BackdropViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterCharacterUIComponents();
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::CharacterUI(BackdropView::Template));
}

void BackdropViewController::OnCreate(const std::any& param) {
    if (const auto* callback = std::any_cast<CloseCallback>(&param)) _callback = *callback;
    auto view = std::make_unique<BackdropView>(*GameObjectCache());
    // The view pointer is kept before ownership passes to SetContentView, for use in the tap
    // handler.
    _view = view.get();
    SetContentView(std::move(view));
    for (auto& config : Modules::Character::CharacterManager::Get().FilterBackgroundData()) {
        _list.push_back(std::make_shared<Modules::Character::OutfitConfig>(std::move(config)));
    }
    if (auto* close = _view->CloseButton) {
        close->onClick().AddListener([this] {
            // The local copy keeps the function alive during the call even if _callback changes.
            // Here the callback runs before Close.
            const auto callback = _callback;
            if (callback) callback();
            Close();
        });
    }
    if (auto* list = _view->ScrollView) {
        list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind) { OnCellClicked(cell, kind); });
        list->ResetList(_list, 0);
    }
}

void BackdropViewController::OnCellClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind) {
    if (cell == nullptr || _view->ScrollView == nullptr) return;
    const auto config = _view->ScrollView->GetData<Modules::Character::OutfitConfig>(cell->Index());
    if (!config) return;
    Modules::Character::CharacterManager::Get().UpdateWearOutfitSelectedData(*config, kind == 0);
    // Kind 1 sends the outfit's id; kind 0 sends 0, which clears the background.
    Modules::Character::CharacterCreatureManager::Get().ChangeBackground(kind == 1 ? config->OutfitID : 0);
    // Refreshing after both updates lets the cells set their marks again, so the previously
    // selected one loses its mark.
    _view->ScrollView->RefreshList(true);
}

} // namespace QuenGame::Character
