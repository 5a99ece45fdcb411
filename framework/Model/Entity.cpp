/*
 * Holds one instance together with the path it came from. Load sets both once the new instance
 * exists, and the two destroy methods clear both through Forget. The path also serves as the test
 * for "already loaded", so clearing it is what allows the same asset to be loaded again.
 */
#include "framework/Model/Entity.h"

#include "framework/Core/Exceptions.h"
#include "framework/Utils/TesselEngineUtils.h"

namespace QuenFramework::Model {

using namespace TesselEngine;

void Entity::Load(const std::string& resPath, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle) {
    if (resPath.empty() || assetBundle == nullptr || resPath == _resPath) return;
    const TesselEngine::GameObject* original = assetBundle->LoadGameObject(resPath);
    if (original == nullptr) throw ArgumentNullException(resPath);

    TesselEngine::GameObject* instance = Object::Instantiate(*original);
    instance->SetName(original->name());  // feature code finds its instances by the template's name
    // The former instance is given up only when its replacement exists, and it stays until the end
    // of the frame.
    if (auto* former = _gameObject.Get()) Object::Destroy(former);
    Object::DontDestroyOnLoad(instance);
    _gameObject = instance;
    _resPath = resPath;
    // Looked up anew for each instance, since the former animator goes away with its object; null
    // if the instance has none.
    _animator = instance->GetComponent<TesselEngine::Animator>();
    isResLoaded = true;
}

void Entity::Destory() {
    if (auto* instance = _gameObject.Get()) Object::Destroy(instance);
    Forget();
}

void Entity::DestroyImmediate() {
    if (auto* instance = _gameObject.Get()) Object::DestroyImmediate(instance);
    Forget();
}

void Entity::Forget() {
    _gameObject = nullptr;
    _resPath.clear();
    isResLoaded = false;
}

void Entity::SetParent(TesselEngine::Transform* parent) {
    auto* instance = _gameObject.Get();
    if (parent == nullptr || instance == nullptr) return;
    instance->transform()->SetParent(parent, true);
}

void Entity::SetLayer(int nlayer) {
    auto* instance = _gameObject.Get();
    if (nlayer < 0 || instance == nullptr) return;
    Utils::TesselEngineUtils::ChangeLayer(instance->transform(), nlayer);
}

TesselEngine::Transform* Entity::Transform() const {
    auto* instance = _gameObject.Get();
    return instance != nullptr ? instance->transform() : nullptr;
}

} // namespace QuenFramework::Model
