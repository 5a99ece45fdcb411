// Holds the current scene controller and performs every scene switch through the loading scene:
// Load<T> pre-unloads the current scene and loads the loading scene; the loading screen adds a
// TargetSceneLoader, which makes the new controller current and loads its scene. The engine's
// scene notifications become the controller's loaded and unloaded steps. Main thread only.
//
//   SceneControllerManager::Load<FarmSceneController>(openSceneParams);
//   if (auto* farm = SceneControllerManager::Get<FarmSceneController>()) ...
#pragma once

#include "engine/Scenes/AsyncOperation.h"
#include "engine/Scenes/Scene.h"
#include "framework/Core/TypeName.h"
#include "framework/Scenes/SceneController.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QuenFramework::Scenes {

class SceneControllerManager final {
public:
    using Factory = std::function<std::unique_ptr<SceneController>()>;

    SceneControllerManager() = delete;

    // Once per process, before start-up's own scene hooks, so that these run first.
    static void Init(std::string loadingSceneName);
    // At every load of the module: the splash's controller becomes current and pre-loads.
    static void Start();
    // The controller Start makes current; the splash registers its own.
    template <typename T>
    static void SetSplashSceneController() {
        SetSplashSceneController([] { return std::unique_ptr<SceneController>(std::make_unique<T>()); });
    }
    // An empty factory: Start makes no controller current.
    static void SetSplashSceneController(Factory factory) { _splashSceneController = std::move(factory); }

    // Raises InvalidOperationException off the main thread.
    template <typename T>
    static void Load(std::any param = {}) {
        static_assert(std::is_base_of_v<SceneController, T>, "T must be a SceneController");
        Load(Core::TypeName<T>(), [] { return std::unique_ptr<SceneController>(std::make_unique<T>()); }, std::move(param));
    }
    // The current controller if it is a T, else null.
    template <typename T>
    [[nodiscard]] static T* Get() {
        return dynamic_cast<T*>(_currentController.get());
    }

    [[nodiscard]] static const std::any& TargetSceneParam() { return _targetSceneParam; }
    // The pending target's loading-screen look (none while no switch is pending).
    [[nodiscard]] static std::optional<SceneLoadingParam> LoadingParam();

    // Called by the application's unload before the engine unloads.
    static void __PreApplicationUnload();
    // Called by TargetSceneLoader.
    static void __PreSceneLoad();
    [[nodiscard]] static std::shared_ptr<TesselEngine::AsyncOperation> __LoadSceneAsync();
    // Called by SceneBehaviour when the new scene's controller object wakes.
    static void __SceneLoading();

    static void OnSceneLoaded(TesselEngine::Scene scene, TesselEngine::LoadSceneMode mode);
    static void OnSceneUnloaded(TesselEngine::Scene scene);

private:
    static void Load(const std::string& typeName, const Factory& factory, std::any param);
    [[nodiscard]] static bool Ignored(const std::string& sceneName);

    static std::string _loadingSceneName;
    static std::unique_ptr<SceneController> _currentController;  // null between an unload and the next load
    static std::unique_ptr<SceneController> _targetSceneController;
    static std::any _targetSceneParam;
    static Factory _splashSceneController;
};

} // namespace QuenFramework::Scenes
