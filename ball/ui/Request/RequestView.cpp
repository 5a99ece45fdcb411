/*
 * Builds the overlay from its prefab and looks up the list in it; the reference stays null when
 * the root or the "ScrollView" child is missing, which the controller checks before use.
 */
#include "ball/ui/Request/RequestView.h"

#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Request {

RequestView::RequestView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    auto* root = GameObject() != nullptr ? GameObject()->transform() : nullptr;
    auto* list = root != nullptr ? root->Find("ScrollView") : nullptr;
    ScrollView = list != nullptr ? list->gameObject()->GetComponent<QuenFramework::UI::RecyclerView::ScrollView>() : nullptr;
}

} // namespace QuenFramework::Scenes::MaskedBall::Request
