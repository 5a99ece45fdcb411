// One instance of a UI template shown by a view controller: a copy of a template from the
// scene's cache or of a built-in resource, whose widgets the view's code finds by child name.
//
//   class FarmView final : public SceneView {
//   public:
//       explicit FarmView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab("FarmView")) {
//           _close = GetComponentInChild<TesselEngine::Button>("CloseButton");
//       }
//   };
#pragma once

#include "engine/Objects/GameObject.h"
#include "framework/Scenes/SceneAssetBundles.h"

#include <functional>
#include <memory>
#include <string>

namespace QuenFramework::Scenes {
class LifeCycleBehaviour;
}

namespace QuenFramework::Scenes::UI {

class SceneView {
public:
    virtual ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    // The simple name of the concrete view class.
    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] TesselEngine::GameObject* GameObject() const { return _gameObject.Get(); }
    [[nodiscard]] LifeCycleBehaviour* ViewBehaviour() const;
    // Whether the view's object is active itself.
    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool visible);

    // The first descendant with exactly that name, depth first; null when there is none.
    [[nodiscard]] TesselEngine::GameObject* GetChild(const std::string& name) const;
    [[nodiscard]] static TesselEngine::GameObject* GetChild(const TesselEngine::GameObject* parent, const std::string& childName);
    template <typename T>
    [[nodiscard]] T* GetComponentInChild(const std::string& childName) const {
        TesselEngine::GameObject* child = GetChild(childName);
        return child != nullptr ? child->GetComponent<T>() : nullptr;
    }

    // Runs action when a click lands on the view's own background.
    void AddTouchEmptyCloseListener(std::function<void()> action);
    [[nodiscard]] std::shared_ptr<ISceneAssetBundle> GetAssetBundle(int bundleType) const;

    // Called by the owning view controller.
    void __DoDestroy();

protected:
    // A copy of the template with exactly the template's name.
    explicit SceneView(const TesselEngine::GameObject* prefab);
    // A copy of the built-in template "UI/" + name.
    explicit SceneView(const std::string& name);

    virtual void OnDestroy() {}

private:
    void Mount(TesselEngine::GameObject* copy);

    TesselEngine::Ref<LifeCycleBehaviour> _viewBehaviour;
    mutable std::string _name;  // read from the dynamic type on first use
    TesselEngine::Ref<TesselEngine::GameObject> _gameObject;
};

} // namespace QuenFramework::Scenes::UI
