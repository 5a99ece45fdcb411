// The room's menu: the menu button and the bar it folds out (orientation, help, settings, switch
// room with its cool-down, exit). The bar is hidden when the view is made.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::MenuBar {

class MenuBarView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit MenuBarView(const SceneGameObjectCache& cache);

    TesselEngine::Button* CutScreenBtn = nullptr;
    TesselEngine::Button* HelpBtn = nullptr;
    TesselEngine::Button* SettingBtn = nullptr;
    TesselEngine::Button* CutSceneBtn = nullptr;
    TesselEngine::Button* QuitBtn = nullptr;
    TesselEngine::Text* TimeText = nullptr;
    TesselEngine::GameObject* TimerBgImage = nullptr;
    QuenFramework::UI::UriImage* QuitBtnMask = nullptr;
    QuenFramework::UI::UriImage* CutSceneBtnMask = nullptr;
    QuenFramework::UI::UriImage* MenuBarBtnMask = nullptr;
    TesselEngine::Button* MenuBarBtn = nullptr;
    TesselEngine::GameObject* MenuBar = nullptr;  // the fold-out bar
};

} // namespace QuenFramework::Scenes::MaskedBall::MenuBar
