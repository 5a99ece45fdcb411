// The panel shown when the module cannot start (no host connection, a scene type it does not
// know): its only button leaves the module.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenFramework::Scenes::Splash {

class SplashBootFailView final : public UI::SceneView {
public:
    SplashBootFailView();

    TesselEngine::Button* ExitButton = nullptr;  // the child "OkButton"
    TesselEngine::Text* HintText = nullptr;      // the child "HintText"
    TesselEngine::GameObject* AccidentPanel = nullptr;
};

} // namespace QuenFramework::Scenes::Splash
