// The farm's confirmation dialog: a text, a cancel and a confirm button. Cancel runs the
// caller's cancel action when there is one (the dialog stays), else closes; confirm closes
// first, then runs the confirm action.
//
//   Popup<AlertViewController>(AlertParams(text, nullptr, [this] { Draw(k); }));
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <functional>
#include <optional>
#include <string>

namespace QuenGame::Farm::Common {

class AlertParams final {
public:
    AlertParams(std::string text, std::function<void()> cancelAction, std::function<void()> confirmAction)
        : _cancelAction(std::move(cancelAction)), _confirmAction(std::move(confirmAction)), _text(std::move(text)) {}
    explicit AlertParams(std::string text) : _text(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] const std::function<void()>& CancelAction() const { return _cancelAction; }
    [[nodiscard]] const std::function<void()>& ConfirmAction() const { return _confirmAction; }

private:
    std::function<void()> _cancelAction;
    std::function<void()> _confirmAction;
    std::string _text;
};

class AlertView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* PrefabName = "Common/AlertViewUI";

    explicit AlertView(const QuenFramework::Scenes::SceneGameObjectCache& cache);
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);

    [[nodiscard]] TesselEngine::Text* Text() const { return _text; }
    [[nodiscard]] TesselEngine::Button* CancelButton() const { return _cancelButton; }
    [[nodiscard]] TesselEngine::Button* ConfirmButton() const { return _confirmButton; }

private:
    TesselEngine::Text* _text = nullptr;
    TesselEngine::Button* _confirmButton = nullptr;
    TesselEngine::Button* _cancelButton = nullptr;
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
