// The farm's confirmation dialog: a question with cancel and confirm. Confirm closes the dialog
// before its action runs, so that a popup the action opens stays on screen; a cancel action,
// when given, runs instead of closing and decides itself what happens next.
//
//   Popup<Common::AlertViewController>(Common::AlertParams(text, nullptr, [] { FarmCppRequest::UnlockLand(3); }));
#pragma once

#include "farm/QuenGame/Farm/Common/AlertParams.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <optional>

namespace QuenGame::Farm::Common {

class AlertViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    // param: an AlertParams.
    void OnCreate(const std::any& param) override;

private:
    std::optional<AlertParams> _alertParams;
};

} // namespace QuenGame::Farm::Common
