/*
 * Builds the dialog from the AlertParams it was opened with and wires the two buttons to the
 * actions they carry. The parameters are copied into the controller because the click handlers
 * read them long after OnCreate has returned.
 */
#include "farm/QuenGame/Farm/Common/AlertViewController.h"

#include "farm/QuenGame/Farm/Common/AlertView.h"
#include "framework/Log/QuenLogger.h"

namespace QuenGame::Farm::Common {

void AlertViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) { AlertView::OnSceneLoading(controller); }

void AlertViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<AlertView>(*GameObjectCache());
    AlertView& shown = *view;
    SetContentView(std::move(view));
    // This form of any_cast gives null for another type, so a wrong parameter leaves an empty text
    // and two buttons that just close.
    if (const auto* params = std::any_cast<AlertParams>(&param)) _alertParams = *params;
    if (!_alertParams) QuenFramework::Log::QuenLogger::Warn("AlertViewController opened without AlertParams");
    if (shown.Text() != nullptr) shown.Text()->SetText(_alertParams ? _alertParams->Text() : std::string());
    if (auto* cancel = shown.CancelButton()) {
        cancel->onClick().AddListener([this] {
            // With a cancel action set, the dialog stays open unless that action closes it.
            if (_alertParams && _alertParams->CancelAction()) {
                _alertParams->CancelAction()();
                return;
            }
            Close();
        });
    }
    if (auto* confirm = shown.ConfirmButton()) {
        confirm->onClick().AddListener([this] {
            // The controller is released only after this frame's hook pass, so the copy of the
            // action outlives the close that destroys the dialog.
            const auto action = _alertParams ? _alertParams->ConfirmAction() : AlertParams::Action{};
            Close();
            if (action) action();
        });
    }
}

} // namespace QuenGame::Farm::Common
