/*
 * Builds the help popup's content from the cached "InstructionsUI" prefab and looks up its close
 * button once, for the controller to wire.
 */
#include "ball/ui/Instructions/MaskedBallInstructionsView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Instructions {

std::string MaskedBallInstructionsView::Path() { return QuenGame::PathUtils::MaskedBallUI("InstructionsUI"); }

MaskedBallInstructionsView::MaskedBallInstructionsView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    _closeButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
}

} // namespace QuenFramework::Scenes::MaskedBall::Instructions
