// The character scene's confirmation dialog: a message (escape sequences such as "\n" in a
// localized text become the characters they stand for) with cancel and confirm. Each button
// closes the dialog first and then runs its action, so a screen the action opens stays on top.
//
//   Popup<AlertView::AlertViewController>(AlertView::AlertParams(text, nullptr, [] { RouteOpToNative::OpenBuyGolds(); }));
#pragma once

#include "character/ui/AlertParams.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace QuenGame::Character::AlertView {

class AlertViewUI final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "AlertView/AlertViewUI";

    explicit AlertViewUI(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Text* TitleText = nullptr;
    TesselEngine::Button* CancelButton = nullptr;
    TesselEngine::Button* ConfirmButton = nullptr;
};

class AlertViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    // The escape sequences of a regular expression's replacement resolved ("\\n" to a line break,
    // "\\t", "\\uXXXX", "\\\\"); any other escaped character stands for itself.
    [[nodiscard]] static std::string Unescape(std::string_view text);

protected:
    // param: an AlertParams.
    void OnCreate(const std::any& param) override;

private:
    void Run(const AlertParams::Action& action);

    std::optional<AlertParams> _params;
};

} // namespace QuenGame::Character::AlertView
