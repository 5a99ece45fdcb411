// The farm's confirmation dialog: a text, a cancel and a confirm button. Cancel runs its action
// when it has one (the dialog stays), else closes; confirm closes first, then runs its action.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/Farm/Common/AlertParams.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <optional>

namespace QuenFramework::Scenes {
class SceneController;
}

namespace QuenGame::Farm::Common {

class AlertView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Common/AlertViewUI";

    explicit AlertView(const QuenFramework::Scenes::SceneGameObjectCache& cache);
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);

    [[nodiscard]] TesselEngine::Text* Text() const { return _text.Get(); }
    [[nodiscard]] TesselEngine::Button* ConfirmButton() const { return _confirmButton.Get(); }
    [[nodiscard]] TesselEngine::Button* CancelButton() const { return _cancelButton.Get(); }

private:
    TesselEngine::Ref<TesselEngine::Text> _text;
    TesselEngine::Ref<TesselEngine::Button> _confirmButton;
    TesselEngine::Ref<TesselEngine::Button> _cancelButton;
};

class AlertViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller) { AlertView::OnSceneLoading(controller); }
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;

private:
    std::optional<AlertParams> _alertParams;
};

} // namespace QuenGame::Farm::Common
