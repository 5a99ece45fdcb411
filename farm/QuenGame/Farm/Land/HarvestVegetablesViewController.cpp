/*
 * Shows the coins, stars and experience of a harvest with the stars lost to pests. OnCreate stores
 * the steps first, then builds the view, wires its button, makes it the content and fills it from
 * the stored steps. The view can only find its prefab after the loading hook has added it to the
 * cache.
 */
#include "farm/QuenGame/Farm/Land/HarvestVegetablesViewController.h"

#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/ConvertUtils.h"

namespace QuenGame::Farm::Land {

using QuenFramework::Utils::ConvertUtils;

HarvestVegetablesView::HarvestVegetablesView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    _goldText = GetComponentInChild<TesselEngine::Text>("GoldText");
    _starText = GetComponentInChild<TesselEngine::Text>("StarText");
    _expText = GetComponentInChild<TesselEngine::Text>("ExpText");
    _pestImage = GetChild("PestImage");
    _pestText = GetComponentInChild<TesselEngine::Text>("PestText");
}

void HarvestVegetablesView::RefreshView(const QuenFramework::API::CppResponse::Model::Farm::FarmHarvestVegetableInfo& info) {
    // The texts are written even for 0, unlike the pest picture below, which is hidden then. Each
    // part is tested first, so a template without one still shows the others.
    if (_goldText) _goldText->SetText(ConvertUtils::ChineseUnit(info.RewardCoin));
    if (_starText) _starText->SetText(ConvertUtils::ChineseUnit(info.RewardStar));
    if (_expText) _expText->SetText(ConvertUtils::ChineseUnit(info.TotalExp));
    HarvestResultPopup::ShowPestLine(_pestImage.Get(), _pestText.Get(), info.PestStar);
}

void HarvestVegetablesViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(HarvestVegetablesView::Template));
}

void HarvestVegetablesViewController::OnCreate(const std::any& param) {
    TakeParams(param);
    auto view = std::make_unique<HarvestVegetablesView>(*GameObjectCache());
    // Dismiss closes this popup and then runs the next step, if one is set; a plain Close would
    // end the chain of result popups here.
    if (view->ConfirmButton) view->ConfirmButton->onClick().AddListener([this] { Dismiss(); });
    // The move below leaves the unique pointer null, so the view is filled through this reference.
    auto& shown = *view;
    SetContentView(std::move(view));
    shown.RefreshView(Params().Info);
}

} // namespace QuenGame::Farm::Land
