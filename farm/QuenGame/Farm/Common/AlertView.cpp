/*
 * Registers the dialog's template while the scene loads and later builds the view from it, both
 * through PrefabPath so that the two paths cannot differ. The parts are looked up by child name,
 * and AlertViewController checks each for null before using it.
 */
#include "farm/QuenGame/Farm/Common/AlertView.h"

#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneGameObjectCache.h"

namespace QuenGame::Farm::Common {

std::string AlertView::PrefabPath() { return ::QuenGame::PathUtils::FarmUI("Common/AlertViewUI"); }

AlertView::AlertView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PrefabPath())) {
    _text = GetComponentInChild<QuenFramework::AttributedText::TextPro>("TitleText");
    _confirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    _cancelButton = GetComponentInChild<TesselEngine::Button>("CancelButton");
}

void AlertView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) { controller.GameObjectCache().TryAddUIPrefab(PrefabPath()); }

} // namespace QuenGame::Farm::Common
