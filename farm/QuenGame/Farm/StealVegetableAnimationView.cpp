/*
 * Loads the gain panel's template from the given bundle and binds its gold and star rows by child
 * name. Without a bundle the template is null, and that null is handed on to SceneView.
 */
#include "farm/QuenGame/Farm/StealVegetableAnimationView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm {

namespace {

const TesselEngine::GameObject* LoadTemplate(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle) {
    return bundle != nullptr ? bundle->LoadGameObject(::QuenGame::PathUtils::FarmUI(StealVegetableAnimationView::Template)) : nullptr;
}

// A row missing from the template gives a null text here, so GoldText and StarText can return
// null.
TesselEngine::Text* FirstText(TesselEngine::GameObject* item) {
    return item != nullptr ? item->GetComponentInChildren<TesselEngine::Text>(true) : nullptr;
}

} // namespace

StealVegetableAnimationView::StealVegetableAnimationView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& assetBundle)
    : SceneView(LoadTemplate(assetBundle)) {
    _goldItem = GetChild("GoldIItem");
    _starItem = GetChild("StarIItem");
    _goldText = FirstText(_goldItem.Get());
    _starText = FirstText(_starItem.Get());
}

} // namespace QuenGame::Farm
