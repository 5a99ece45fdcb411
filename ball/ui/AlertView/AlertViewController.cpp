/*
 * Fills the dialog from an AlertParams and routes its clicks back to the actions stored there. The
 * parameters are copied into the controller, because the listeners read them long after OnCreate
 * has returned.
 */
#include "ball/ui/AlertView/AlertViewController.h"

#include "ball/ui/AlertView/AlertView.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/SceneController.h"

namespace QuenFramework::Scenes::MaskedBall::AlertView {

void AlertViewController::OnSceneLoading(SceneController& controller) { controller.GameObjectCache().TryAddUIPrefab(AlertView::Path()); }

AlertView* AlertViewController::View() const { return GetContentView<AlertView>(); }

void AlertViewController::OnCreate(const std::any& param) {
    SetContentView(std::make_unique<AlertView>(*GameObjectCache()));
    // The pointer form of any_cast gives null on another type instead of throwing, which leads to
    // the fallback below.
    if (const auto* params = std::any_cast<AlertParams>(&param)) _alertParams = *params;
    if (!_alertParams) {
        Log::QuenLogger::Warn("MaskedBall AlertViewController opened without AlertParams");
        // With the default flags this gives an empty message, a visible cancel button and no
        // prompt area, and lets later code dereference the optional.
        _alertParams = AlertParams(std::string());
    }
    // Needs the content view set above.
    auto& view = *View();
    if (auto* text = view.Text()) text->SetText(_alertParams->Text());
    if (auto* cancel = view.CancelButton()) {
        cancel->gameObject()->SetActive(_alertParams->IsShowCancel);
        cancel->onClick().AddListener([this] { OnCancel(); });
    }
    if (auto* confirm = view.ConfirmButton()) confirm->onClick().AddListener([this] { OnConfirm(); });
    if (auto* area = view.PromptArea()) area->SetActive(_alertParams->IsShowPrompt);
    if (auto* prompt = view.PromptButton()) {
        prompt->onValueChanged().AddListener([this](bool isOn) {
            if (_alertParams->PromptAction) _alertParams->PromptAction(isOn);
        });
    }
}

void AlertViewController::OnCancel() {
    // Without an action, cancel simply closes the dialog.
    if (const auto action = _alertParams->CancelAction()) {
        action();
        return;
    }
    Close();
}

// The action is copied first: closing releases the dialog after this frame's hooks.
void AlertViewController::OnConfirm() {
    const auto action = _alertParams->ConfirmAction();
    Close();
    if (action) action();
}

} // namespace QuenFramework::Scenes::MaskedBall::AlertView
