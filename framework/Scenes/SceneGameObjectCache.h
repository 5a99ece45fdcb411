// A scene's table of UI templates by name, filled from the scene's UI asset bundle while the
// scene loads and read by the constructors of its views; plus a plain table of other objects.
// One per scene controller.
#pragma once

#include "engine/Objects/GameObject.h"
#include "framework/Scenes/SceneAssetBundles.h"

#include <any>
#include <memory>
#include <string>
#include <unordered_map>

namespace QuenFramework::Scenes {

class SceneGameObjectCache final {
public:
    void SetUIAssetBundle(std::shared_ptr<ISceneAssetBundle> bundle) { _uiAssetBundle = std::move(bundle); }

    // False when the name is cached already (the bundle is not asked); raises ArgumentNullException
    // when the bundle has no object of that name.
    bool TryAddUIPrefab(const std::string& prefabName);
    // The cached template, or null.
    [[nodiscard]] const TesselEngine::GameObject* GetUIPrefab(const std::string& prefabName) const;

    bool TryAdd(const std::string& key, std::any value);
    bool TryGetValue(const std::string& key, std::any& value) const;

    // Lets go of the UI bundle; the cached names stay.
    void Clear();

private:
    std::unordered_map<std::string, const TesselEngine::GameObject*> _cache;  // templates stay the bundle's
    std::shared_ptr<ISceneAssetBundle> _uiAssetBundle;
    std::unordered_map<std::string, std::any> _objects;
};

} // namespace QuenFramework::Scenes
