/*
 * Binds the dialog's prefab to typed pointers once, at construction. The widgets are looked up by
 * object name, so renaming one in the prefab leaves its pointer null.
 */
#include "ball/ui/AlertView/AlertView.h"

#include "engine/UI/Image.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::AlertView {

// The loading hook and the constructor both take the path from here, so the prefab that is cached
// is the one later fetched.
std::string AlertView::Path() { return QuenGame::PathUtils::MaskedBallUI("AlertView/AlertViewUI"); }

AlertView::AlertView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    _text = GetComponentInChild<TesselEngine::Text>("TitleText");
    _confirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    _cancelButton = GetComponentInChild<TesselEngine::Button>("CancelButton");
    _promptButton = GetComponentInChild<TesselEngine::Toggle>("HintToggle");
    // The Image only serves to find the area; its game object is what gets kept, so that the area
    // can be shown or hidden as a whole.
    if (auto* hint = GetComponentInChild<TesselEngine::Image>("Hint")) _promptArea = hint->gameObject();
}

} // namespace QuenFramework::Scenes::MaskedBall::AlertView
