/*
 * Builds the popup from its prefab and looks up the map background and the close button; whichever
 * is not found stays null, and the controller checks both before use.
 */
#include "ball/ui/MiniMap/MiniMapView.h"

#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::MiniMap {

MiniMapView::MiniMapView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    auto* root = GameObject();
    if (root == nullptr) return;
    if (auto* map = root->transform()->Find("MiniMapBG")) MiniMapBG = map->gameObject();
    if (auto* close = GetChild("Close")) Close = close->GetComponent<TesselEngine::Button>();
}

} // namespace QuenFramework::Scenes::MaskedBall::MiniMap
