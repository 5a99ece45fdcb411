// What the scene framework needs of the application's asset-bundle repository: opening a
// scene's bundles by integer type, a loaded bundle's object templates, and letting go of the
// scene's bundles when it is unloaded. The repository implements these and the application
// holds it; until it is there nothing is opened and no bundle is found.
#pragma once

#include "engine/Objects/GameObject.h"

#include <memory>
#include <string>

namespace QuenFramework::Scenes {

class ISceneAssetBundle {
public:
    virtual ~ISceneAssetBundle() = default;
    // The object template named name, or null when the bundle holds none.
    [[nodiscard]] virtual const TesselEngine::GameObject* LoadGameObject(const std::string& name) = 0;
};

class ISceneAssetBundleRepository {
public:
    virtual ~ISceneAssetBundleRepository() = default;
    virtual void Load(int bundleType) = 0;
    [[nodiscard]] virtual std::shared_ptr<ISceneAssetBundle> Get(int bundleType) = 0;
    virtual void UnloadLoadedAssetBundles() = 0;
};

} // namespace QuenFramework::Scenes
