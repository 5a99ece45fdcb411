// Base of every scene's controller (the splash and the feature scenes; not the loading scene).
// It lives from the switch request to the unload of its scene, owns the scene's business
// managers, knows the scene's view-controller types and receives the scene's steps in a fixed
// order: pre-load, loading, loaded, pre-unload, unloaded.
//
//   class FarmSceneController final : public SceneController {
//   public:
//       std::string SceneName() const override { return SceneMapUtils::FarmScene; }
//   protected:
//       void OnPreSceneLoad(const std::any&) override {
//           RegisterManager<FarmLandManager>();
//           RegisterViewController<FarmViewController>();
//       }
//       void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { SetRoot<FarmViewController>(); }
//   };
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/GameObject.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/Core/TypeName.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneAssetBundles.h"
#include "framework/Scenes/SceneBusinessManager.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/SceneLoadingParam.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace QuenFramework::Scenes {

class SceneBehaviour;
namespace UI {
class SceneViewControllerStack;
}

class SceneController : public Core::EventMessageHandler {
public:
    // Stages only move forward.
    enum class SceneControllerLifeCycle : int32_t { Created = 0, PreLoad = 1, Loading = 2, Loaded = 3, PreUnload = 4, Unloaded = 5 };

    SceneController();
    ~SceneController() override;

    // The scene's "__Controller" object, once loaded.
    [[nodiscard]] TesselEngine::GameObject* GameObject() const { return _gameObject.Get(); }
    [[nodiscard]] Scenes::SceneBehaviour* SceneBehaviour() const;
    [[nodiscard]] SceneGameObjectCache& GameObjectCache() { return _gameObjectCache; }
    // The scene's screens; null before the scene has loaded.
    [[nodiscard]] UI::SceneViewControllerStack* ViewControllerStack() const { return _sceneViewControllerStack.get(); }

    // The engine scene to load for this controller.
    [[nodiscard]] virtual std::string SceneName() const = 0;
    // The loading screen's look for a switch to this scene; none by default.
    [[nodiscard]] virtual std::optional<SceneLoadingParam> LoadingParams() const { return std::nullopt; }

    // Created or PreLoad stage only.
    template <typename T>
    void RegisterManager() {
        static_assert(std::is_base_of_v<SceneBusinessManager, T>, "T must be a SceneBusinessManager");
        if (_lifeCycle != SceneControllerLifeCycle::Created && _lifeCycle != SceneControllerLifeCycle::PreLoad) {
            throw InvalidOperationException("Please register the Manager in the Created or PreLoad stage");
        }
        auto manager = std::make_unique<T>();
        T& registered = *manager;
        _businessManager.Add(typeid(T), std::move(manager));
        Log::QuenLogger::Info("====== Register {0} and onCreate", Core::TypeName<T>());
        registered.OnCreate();
    }
    // Loaded or PreUnload stage only; raises KeyNotFoundException for a type never registered.
    template <typename T>
    [[nodiscard]] T& Get() {
        if (_lifeCycle != SceneControllerLifeCycle::Loaded && _lifeCycle != SceneControllerLifeCycle::PreUnload) {
            throw InvalidOperationException("Please get the Manager in the Loaded or PreUnload stage");
        }
        return static_cast<T&>(_businessManager.Get(typeid(T)));
    }
    template <typename T>
    void RegisterViewController() {
        static_assert(std::is_base_of_v<UI::SceneViewController, T>, "T must be a SceneViewController");
        RegisteredViewController type{typeid(T), Core::TypeName<T>(), SceneLoadingHooksOf<T>()};
        CheckRegisterViewController(type);
        const bool known = std::any_of(_regViewControllerTypes.begin(), _regViewControllerTypes.end(),
                                       [](const RegisteredViewController& r) { return r.type == typeid(T); });
        if (!known) _regViewControllerTypes.push_back(std::move(type));
    }
    // Loaded stage only; pushes the scene's first screen.
    template <typename T>
    void SetRoot(std::any param = {}) {
        SetRootViewController(typeid(T), Core::TypeName<T>(), UI::SceneViewController::FactoryOf<T>(), std::move(param));
    }

    void LoadAssetBundle(int bundleType);
    [[nodiscard]] std::shared_ptr<ISceneAssetBundle> GetAssetBundle(int bundleType) const;
    // The screen on top of the stack; null before the root is set or after unload.
    [[nodiscard]] UI::SceneViewController* TopViewController() const;
    void SetUIAssetBundle(int bundleType) { _uiAssetBundleType = bundleType; }
    // Raises until SetUIAssetBundle was called.
    [[nodiscard]] std::shared_ptr<ISceneAssetBundle> GetUIAssetBundle() const;

    // The scene's steps, run by SceneControllerManager and SceneBehaviour only.
    void __DoPreSceneLoad(const std::any& param);
    void __DoSceneLoading();
    void __DoSceneLoaded(const std::vector<TesselEngine::GameObject*>& rootGameObjects);
    void __DoPreSceneUnload();
    void __DoSceneUnloaded();
    void UpdateIPadResolution();
    void __OnAndroidBackButtonPressed();

protected:
    virtual void OnPreSceneLoad(const std::any& param) { (void)param; }
    virtual void OnSceneLoading() {}
    virtual void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>& rootGameObjects) { (void)rootGameObjects; }
    virtual void OnPreSceneUnload() {}
    virtual void OnSceneUnloaded() {}

private:
    struct RegisteredViewController {
        std::type_index type;
        std::string name;
        std::vector<ExecuteInSceneLoading> hooks;
    };

    void CheckRegisterViewController(const RegisteredViewController& type) const;
    void SetRootViewController(std::type_index type, const std::string& name, const UI::SceneViewController::Factory& factory, std::any param);

    Core::ServiceLocator<SceneBusinessManager> _businessManager;
    std::vector<RegisteredViewController> _regViewControllerTypes;  // first-registration order, each once
    SceneGameObjectCache _gameObjectCache;
    SceneControllerLifeCycle _lifeCycle = SceneControllerLifeCycle::Created;
    TesselEngine::Ref<TesselEngine::GameObject> _gameObject;
    TesselEngine::Ref<TesselEngine::GameObject> _uiCanvasGameObject;
    TesselEngine::Ref<Scenes::SceneBehaviour> _sceneBehaviour;
    std::unique_ptr<UI::SceneViewControllerStack> _sceneViewControllerStack;
    int32_t _uiAssetBundleType = 0;  // 0: none set
    TesselEngine::EventToken _backButtonToken;
};

} // namespace QuenFramework::Scenes
