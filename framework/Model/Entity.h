// One instance of a template object from an asset bundle: loaded by asset path, kept alive
// across scene switches, destroyed on request. The base of models, attachments and effects.
//
//   Model model;
//   model.Load("Assets/Bundles/Farm/Crop/Prefab/Carrot.prefab", repository.Get(bundleType));
//   model.Transform()->SetPosition({1, 0, 0});
//   model.Destory();
#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Objects/GameObject.h"
#include "framework/Asset/AssetBundleProxy.h"

#include <memory>
#include <string>

namespace QuenFramework::Model {

class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    // Instantiates the template at resPath in the bundle (the repository's handle, which parses
    // each template once however many entities use it), replacing a former instance. Nothing
    // for an empty path, no bundle, or the path already loaded. ArgumentNullException naming the
    // path when the bundle has no such template; the entity is then as it was, so the path may
    // be tried again (with this or another bundle).
    virtual void Load(const std::string& resPath, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle);
    // Destroys the instance at the end of the frame and forgets the path (named so).
    virtual void Destory();
    // The same, destroying at once.
    virtual void DestroyImmediate();

    // Re-parents the instance keeping its world pose.
    void SetParent(TesselEngine::Transform* parent);
    // Sets the layer of the instance and of everything below it, inactive objects included.
    void SetLayer(int nlayer);

    [[nodiscard]] bool IsResLoaded() const { return isResLoaded; }
    [[nodiscard]] TesselEngine::Animator* Animator() const { return _animator.Get(); }
    void SetAnimator(TesselEngine::Animator* animator) { _animator = animator; }
    [[nodiscard]] TesselEngine::GameObject* GameObject() const { return _gameObject.Get(); }
    void SetGameObject(TesselEngine::GameObject* gameObject) { _gameObject = gameObject; }
    [[nodiscard]] TesselEngine::Transform* Transform() const;

    template <typename T>
    T* AddComponent() {
        auto* instance = _gameObject.Get();
        return instance != nullptr ? instance->AddComponent<T>() : nullptr;
    }
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        auto* instance = _gameObject.Get();
        return instance != nullptr ? instance->GetComponent<T>() : nullptr;
    }

protected:
    Entity() = default;

    TesselEngine::Ref<TesselEngine::GameObject> _gameObject;
    std::string _resPath;  // empty: none
    TesselEngine::Ref<TesselEngine::Animator> _animator;
    bool isResLoaded = false;

private:
    void Forget();
};

} // namespace QuenFramework::Model
