/*
 * Puts the help prefab in the scene's cache during loading, then builds the popup from it and
 * wires both ways of closing to Close().
 */
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"

#include "ball/ui/Instructions/MaskedBallInstructionsView.h"
#include "framework/Scenes/SceneController.h"

namespace QuenFramework::Scenes::MaskedBall::Instructions {

void MaskedBallInstructionsViewController::OnSceneLoading(SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(MaskedBallInstructionsView::Path());
}

MaskedBallInstructionsView* MaskedBallInstructionsViewController::View() const { return GetContentView<MaskedBallInstructionsView>(); }

void MaskedBallInstructionsViewController::OnCreate(const std::any&) {
    SetContentView(std::make_unique<MaskedBallInstructionsView>(*GameObjectCache()));
    auto& view = *View();
    // The content view has to be set before View() is dereferenced; without a close button, the
    // tap outside still closes the popup.
    if (auto* close = view.CloseButton()) close->onClick().AddListener([this] { Close(); });
    view.AddTouchEmptyCloseListener([this] { Close(); });
}

} // namespace QuenFramework::Scenes::MaskedBall::Instructions
