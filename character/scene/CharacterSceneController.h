// The controller of "CharacterScene", the dress-up scene: loads its bundles (22, then 28,
// 1000003, 24 and 25), registers its screens and business managers in their fixed order, and
// once the scene is in applies the preloaded data and shows the first screen.
#pragma once

#include "framework/Core/Exceptions.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Character {

class CharacterDataPreloader;

class CharacterSceneController final : public QuenFramework::Scenes::SceneController {
public:
    static constexpr int32_t CharacterSceneBundle = 22;
    static constexpr int32_t ShadersBundle = 28;
    static constexpr int32_t CharacterUIBundle = 1000003;
    static constexpr int32_t CommonAvatarBundle = 24;
    static constexpr int32_t VirtualAvatarBundle = 25;

    [[nodiscard]] std::string SceneName() const override;
    [[nodiscard]] std::optional<QuenFramework::Scenes::SceneLoadingParam> LoadingParams() const override;
    // The preloader whose data the scene shows; null when the scene was opened without one.
    [[nodiscard]] const std::shared_ptr<CharacterDataPreloader>& DataPreloader() const { return _dataPreloader; }

protected:
    void OnPreSceneLoad(const std::any& param) override;
    void OnSceneLoading() override;
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>& rootGameObjects) override;

private:
    void RegisterControllers();
    void RegisterManagers();

    std::shared_ptr<CharacterDataPreloader> _dataPreloader;
};

// The business manager T of the dress-up scene while its controller is the current one (its
// Loaded and PreUnload stages). InvalidOperationException when it is not the current scene.
template <class T>
[[nodiscard]] T& CharacterSceneManager() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<CharacterSceneController>();
    if (controller == nullptr) throw QuenFramework::InvalidOperationException("The character scene is not the current scene");
    return controller->Get<T>();
}

} // namespace Modules::Character
