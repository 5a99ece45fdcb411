/*
 * Collects the card page's widgets by name; showing data and handling clicks is left to the
 * business card controller.
 */
#include "ball/ui/Cards/IBusinessCardView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall {

// The prefab must already be in the cache, where the controller's loading hook puts it. A widget
// that is not found leaves its member empty.
IBusinessCardView::IBusinessCardView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    AvatarImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("AvatarImage");
    UserNameText = GetComponentInChild<TesselEngine::Text>("UserNameText");
    PortraitEditorBtn = GetComponentInChild<TesselEngine::Button>("PortraitEditorBtn");
    EditingMaterialsBtn = GetComponentInChild<TesselEngine::Button>("EditingMaterialsBtn");
    CloseBtn = GetComponentInChild<TesselEngine::Button>("CloseBtn");
}

} // namespace QuenFramework::Scenes::MaskedBall
