/*
 * Keeps two separate tables, UI templates by name and values of other types. TryAddUIPrefab fills
 * the first from the bundle and GetUIPrefab only reads it, so a name has to be added, after
 * SetUIAssetBundle, before a view asks for it.
 */
#include "framework/Scenes/SceneGameObjectCache.h"

#include "engine/Resources/Resources.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Scenes {

bool SceneGameObjectCache::TryAddUIPrefab(const std::string& prefabName) {
    if (_cache.contains(prefabName)) return false;
    // A missing bundle counts like an unknown name: both throw below, and nothing is cached, so a
    // later call asks again.
    const TesselEngine::GameObject* prefab = _uiAssetBundle != nullptr ? _uiAssetBundle->LoadGameObject(prefabName) : nullptr;
    if (prefab == nullptr) throw ArgumentNullException("prefab is not a real prefab name, path=" + prefabName);
    _cache.emplace(prefabName, prefab);
    Log::QuenLogger::Info("    SceneGameObjectCache.TryAddUIPrefab={0}", prefabName);
    return true;
}

const TesselEngine::GameObject* SceneGameObjectCache::GetUIPrefab(const std::string& prefabName) const {
    const auto found = _cache.find(prefabName);
    return found != _cache.end() ? found->second : nullptr;
}

// The first value stays: a second TryAdd with the same key returns false and changes nothing.
bool SceneGameObjectCache::TryAdd(const std::string& key, std::any value) { return _objects.try_emplace(key, std::move(value)).second; }

bool SceneGameObjectCache::TryGetValue(const std::string& key, std::any& value) const {
    const auto found = _objects.find(key);
    // On a miss the caller's value is left untouched.
    if (found == _objects.end()) return false;
    value = found->second;
    return true;
}

void SceneGameObjectCache::Clear() {
    _uiAssetBundle.reset();
    TesselEngine::Resources::UnloadUnusedAssets();
}

} // namespace QuenFramework::Scenes
