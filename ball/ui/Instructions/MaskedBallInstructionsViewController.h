// The room's help popup, opened from the help billboard; its close button or a tap outside its
// content closes it.
//
//   Popup<Instructions::MaskedBallInstructionsViewController>();
#pragma once

#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>

namespace QuenFramework::Scenes::MaskedBall::Instructions {

class MaskedBallInstructionsView;

class MaskedBallInstructionsViewController final : public UI::SceneViewController {
public:
    static void OnSceneLoading(SceneController& controller);
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] MaskedBallInstructionsView* View() const;

protected:
    void OnCreate(const std::any& param) override;
};

} // namespace QuenFramework::Scenes::MaskedBall::Instructions
