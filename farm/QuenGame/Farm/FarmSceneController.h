// The farm scene's controller: loads the farm's bundles, registers the farm's screens and
// business managers in their fixed order and makes the home screen the root once the scene is in.
#pragma once

#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace QuenGame::Farm {

class FarmSceneController final : public QuenFramework::Scenes::SceneController {
public:
    [[nodiscard]] std::string SceneName() const override;
    [[nodiscard]] std::optional<QuenFramework::Scenes::SceneLoadingParam> LoadingParams() const override;

protected:
    void OnPreSceneLoad(const std::any& param) override;
    void OnSceneLoading() override;
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>& rootGameObjects) override;

private:
    void RegisterControllers();
    void RegisterManagers();
};

// The business manager T of the farm scene while its controller is the current one (its Loaded
// and PreUnload stages). InvalidOperationException when the farm is not the current scene.
template <class T>
[[nodiscard]] T& FarmSceneManager() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<FarmSceneController>();
    if (controller == nullptr) throw QuenFramework::InvalidOperationException("The farm scene is not the current scene");
    return controller->Get<T>();
}

} // namespace QuenGame::Farm
