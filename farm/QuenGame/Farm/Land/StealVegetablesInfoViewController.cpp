/*
 * Shows the coins and stars of a theft in a small popup. OnCreate builds the view from the prefab
 * that the loading hook cached, makes it the content and then fills it from the parameter, which
 * may hold the theft info directly or inside an optional.
 */
#include "farm/QuenGame/Farm/Land/StealVegetablesInfoViewController.h"

#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/ConvertUtils.h"

#include <optional>

namespace QuenGame::Farm::Land {

using QuenFramework::API::CppResponse::Model::Farm::FarmStealVegetableInfo;
using QuenFramework::Utils::ConvertUtils;

StealVegetablesInfoView::StealVegetablesInfoView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    _goldText = GetComponentInChild<TesselEngine::Text>("GoldText");
    _starText = GetComponentInChild<TesselEngine::Text>("StarText");
}

void StealVegetablesInfoView::RefreshView(const FarmStealVegetableInfo& info) {
    if (_goldText) _goldText->SetText(ConvertUtils::ChineseUnit(info.ThiefCoin));
    if (_starText) _starText->SetText(ConvertUtils::ChineseUnit(info.ThiefStar));
}

void StealVegetablesInfoViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(StealVegetablesInfoView::Template));
}

void StealVegetablesInfoViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<StealVegetablesInfoView>(*GameObjectCache());
    // Closing is all the button does: this popup is not a HarvestResultPopup and has no next step
    // to run.
    if (view->ConfirmButton) view->ConfirmButton->onClick().AddListener([this] { Close(); });
    auto& shown = *view;
    SetContentView(std::move(view));
    // any_cast matches the exact stored type, so an optional holding the info fails this test and
    // needs the branch below. A parameter that matches neither leaves the texts as the template
    // has them.
    if (const auto* info = std::any_cast<FarmStealVegetableInfo>(&param)) {
        shown.RefreshView(*info);
    } else if (const auto* kept = std::any_cast<std::optional<FarmStealVegetableInfo>>(&param); kept != nullptr && *kept) {
        // The first star follows the any_cast pointer, the second unwraps the optional, which the
        // condition has found to hold a value.
        shown.RefreshView(**kept);
    }
}

} // namespace QuenGame::Farm::Land
