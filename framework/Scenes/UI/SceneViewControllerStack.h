// A scene's stack of view controllers on its UI canvas: pushes create controllers by type and
// pause the one below, pops destroy the top and resume the one below; the top one gets the back
// key. Emptied when the scene pre-unloads. Main thread only.
#pragma once

#include "engine/Objects/GameObject.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace QuenFramework::Scenes::UI {

class SceneViewControllerStack final {
public:
    SceneViewControllerStack(TesselEngine::GameObject* uiCanvasGameObject, SceneGameObjectCache* gameObjectCache, int32_t uiAssetBundleType);
    ~SceneViewControllerStack();
    SceneViewControllerStack(const SceneViewControllerStack&) = delete;
    SceneViewControllerStack& operator=(const SceneViewControllerStack&) = delete;

    template <typename T>
    void Push(bool popup, std::any param = {}) {
        Push(SceneViewController::FactoryOf<T>(), popup, std::move(param));
    }
    void Push(const SceneViewController::Factory& factory, bool popup, std::any param);
    // Destroys the top and resumes the one below. Answers the destroyed controller, which stays
    // readable until the per-frame hook's next pass.
    SceneViewController* Pop();
    // Raises on an empty stack.
    [[nodiscard]] SceneViewController& Peek() const;
    [[nodiscard]] bool IsEmpty() const { return _stack.empty(); }
    [[nodiscard]] int Count() const { return static_cast<int>(_stack.size()); }
    // Whether some controller is a T or derives from T.
    template <typename T>
    [[nodiscard]] bool Contains() const {
        return ContainsWhere([](const SceneViewController& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    [[nodiscard]] bool ContainsWhere(const std::function<bool(const SceneViewController&)>& match) const;
    // Empties the stack from the top down; the controllers below the top are destroyed as they
    // are (paused), without being resumed on the way.
    void Destroy();

    // Takes controller out wherever it stands: the top is popped, one further down is destroyed
    // and the screens above it stay as they are.
    void Remove(SceneViewController& controller);

private:
    std::vector<std::unique_ptr<SceneViewController>> _stack;  // back() is the top
    TesselEngine::Ref<TesselEngine::GameObject> _uiCanvasGameObject;
    SceneGameObjectCache* _gameObjectCache;
    int32_t _uiAssetBundleType;
};

} // namespace QuenFramework::Scenes::UI
