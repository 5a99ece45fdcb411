/*
 * Builds the accident panel from its prefab and finds the button and text by child name, so those
 * names must match the prefab.
 */
#include "comm/Scenes/Splash/SplashBootFailView.h"

namespace QuenFramework::Scenes::Splash {

SplashBootFailView::SplashBootFailView() : SceneView(std::string("Splash/Prefab/AccidentPanelUI")) {
    ExitButton = GetComponentInChild<TesselEngine::Button>("OkButton");
    HintText = GetComponentInChild<TesselEngine::Text>("HintText");
    AccidentPanel = GameObject();
}

} // namespace QuenFramework::Scenes::Splash
