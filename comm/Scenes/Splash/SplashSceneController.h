// The controller of the splash scene, the first scene of every load of the module.
#pragma once

#include "framework/Scenes/SceneController.h"

namespace QuenFramework::Scenes::Splash {

class SplashSceneController final : public SceneController {
public:
    [[nodiscard]] std::string SceneName() const override { return "SplashScene"; }

    // The splash and loading scenes and their components, in the running engine; idempotent.
    static void RegisterScenes();

protected:
    void OnPreSceneLoad(const std::any& param) override;
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>& rootGameObjects) override;
};

} // namespace QuenFramework::Scenes::Splash
