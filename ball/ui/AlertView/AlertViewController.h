// The room's confirmation dialog, used by every screen of the room. Cancel runs its action
// instead of closing (the action closes the dialog itself); confirm closes first and then runs
// its action, so a popup the action opens lands on top of the caller; the toggle reports each
// change as it happens.
//
//   Popup<AlertView::AlertViewController>(AlertView::AlertParams(text));
#pragma once

#include "ball/ui/AlertView/AlertParams.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <optional>

namespace QuenFramework::Scenes::MaskedBall::AlertView {

class AlertView;

class AlertViewController final : public UI::SceneViewController {
public:
    static void OnSceneLoading(SceneController& controller);
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] AlertView* View() const;

protected:
    // param: an AlertParams.
    void OnCreate(const std::any& param) override;

private:
    void OnCancel();
    void OnConfirm();

    std::optional<AlertParams> _alertParams;
};

} // namespace QuenFramework::Scenes::MaskedBall::AlertView
