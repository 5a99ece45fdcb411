/*
 * Binds the elope panel to its prefab: the constructor has SceneView take the prefab at Path() and
 * looks up the two avatar images by child name.
 */
#include "ball/ui/Elope/ElopeView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

std::string ElopeView::Path() { return QuenGame::PathUtils::MaskedBallUI("ElopeUI"); }

ElopeView::ElopeView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    _userImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("UserImage");
    _chooseImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("ChooseUserImage");
    // Group() stays null without a root or canvas group.
    if (auto* root = GameObject()) _group = root->GetComponent<TesselEngine::CanvasGroup>();
}

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
