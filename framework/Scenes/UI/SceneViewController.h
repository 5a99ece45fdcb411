// Base of every screen and popup: it owns a screen object under the scene's canvas (or under its
// parent controller's screen), the views shown in it, child controllers and its event-bus
// registrations. Made by type with a constructor without arguments; everything that needs the
// open parameter happens in OnCreate.
//
//   class FarmViewController final : public SceneViewController {
//   protected:
//       void OnCreate(const std::any& param) override {
//           SetContentView(std::make_unique<FarmView>(*GameObjectCache()));
//       }
//   };
//   controller.Open<FarmShopViewController>(shopId);
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/GameObject.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Scenes/SceneAssetBundles.h"
#include "framework/Scenes/UI/SceneView.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::Scenes {
class SceneGameObjectCache;
}

namespace QuenFramework::Scenes::UI {

class SceneViewControllerBehaviour;
class SceneViewControllerStack;

class SceneViewController : public Core::EventMessageHandler {
public:
    enum class SceneViewControllerLifeCycle : int32_t { Unknown = 0, Created = 1, Resumed = 2, Paused = 3, Destroyed = 4 };
    using Factory = std::function<std::unique_ptr<SceneViewController>()>;

    template <typename T>
    [[nodiscard]] static Factory FactoryOf() {
        static_assert(std::is_base_of_v<SceneViewController, T>, "T must be a SceneViewController");
        return [] { return std::unique_ptr<SceneViewController>(std::make_unique<T>()); };
    }

    SceneViewController();
    ~SceneViewController() override;

    // The simple name of the concrete class ("FarmViewController").
    [[nodiscard]] const std::string& Name() const;
    // Null after destruction.
    [[nodiscard]] TesselEngine::GameObject* GameObject() const { return _gameObject.Get(); }
    [[nodiscard]] SceneViewControllerBehaviour* ViewControllerBehaviour() const;
    [[nodiscard]] SceneGameObjectCache* GameObjectCache() const { return _gameObjectCache; }
    [[nodiscard]] bool IsPopup() const { return _isPopup; }
    // A flag the stack keeps; it shows or hides nothing.
    [[nodiscard]] bool Visibility() const { return _visibility; }
    void SetVisibility(bool visibility) { _visibility = visibility; }

    template <typename T>
    void Open(std::any param = {}) {
        PushOnStack(FactoryOf<T>(), false, std::move(param));
    }
    template <typename T>
    void Popup(std::any param = {}) {
        PushOnStack(FactoryOf<T>(), true, std::move(param));
    }
    template <typename T>
    [[nodiscard]] bool Contains() const {
        return StackContains([](const SceneViewController& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    // Closes this controller (a child closes the screen it belongs to), wherever it stands in the
    // stack; a closed one stays closed.
    void Close();
    template <typename T>
    void AddChildViewController(std::any param = {}) {
        AddChild(FactoryOf<T>(), std::move(param));
    }

    void SetContentView(std::unique_ptr<SceneView> view);
    // Under transformParent, or under the screen object when that is null (local placement kept).
    void AddSubview(std::unique_ptr<SceneView> view, TesselEngine::Transform* transformParent);
    void RemoveSubView(SceneView& view);
    // The first subview if it is a T, else null.
    template <typename T>
    [[nodiscard]] T* GetContentView() const {
        return _subviews.empty() ? nullptr : dynamic_cast<T*>(_subviews.front().get());
    }

    [[nodiscard]] std::shared_ptr<ISceneAssetBundle> GetAssetBundle(int bundleType) const;
    [[nodiscard]] std::shared_ptr<ISceneAssetBundle> GetUIAssetBundle() const;

    // The base closes the top screen, but never the last one: an empty stack would leave the
    // scene without any screen to come back to.
    virtual void OnAndroidBackButtonPressed();

    // Life-cycle steps, called by the stack and by parent controllers.
    void __Init(SceneViewControllerStack* stack, SceneGameObjectCache* gameObjectCache, TesselEngine::GameObject* parentGameObject,
                int32_t uiAssetBundleType);
    void __DoCreate(const std::any& param, bool isPopup);
    void __DoResume();
    void __DoPause();
    void __DoDestroy();

protected:
    virtual void OnCreate(const std::any& param) { (void)param; }
    virtual void OnResume() {}
    virtual void OnPause() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPauseChanged(bool pauseStatus) { (void)pauseStatus; }

private:
    friend class SceneViewControllerStack;

    void PushOnStack(const Factory& factory, bool popup, std::any param);
    [[nodiscard]] bool StackContains(const std::function<bool(const SceneViewController&)>& match) const;
    void AddChild(const Factory& factory, std::any param);

    SceneViewControllerLifeCycle _lifeCycle = SceneViewControllerLifeCycle::Unknown;
    TesselEngine::Ref<TesselEngine::GameObject> _gameObject;
    TesselEngine::Ref<SceneViewControllerBehaviour> _viewControllerBehaviour;
    std::vector<std::unique_ptr<SceneView>> _subviews;  // the first is the content view
    SceneViewControllerStack* _controllerStack = nullptr;
    SceneGameObjectCache* _gameObjectCache = nullptr;
    bool _isPopup = false;
    bool _visibility = false;
    int32_t _uiAssetBundleType = 0;
    std::vector<std::unique_ptr<SceneViewController>> _childViewControllers;
    SceneViewController* _parentViewController = nullptr;  // set for children; they live as long as it
    TesselEngine::EventToken _pauseToken;
    mutable std::string _name;  // read from the dynamic type on first use
};

} // namespace QuenFramework::Scenes::UI
