// Drives the loading scene, the transit scene of every switch: shows the target's loading
// template, prepares bundles and data first when the switch parameter is a scene preloader
// (std::shared_ptr<SceneAssetPreLoader>), then loads the target with a progress bar.
#pragma once

#include "comm/Scenes/Splash/SceneAssetPreLoader.h"
#include "engine/Objects/Behaviour.h"
#include "framework/Scenes/TargetSceneLoader.h"

#include <memory>

namespace QuenGame {

class LoadingPrefab;

class LoadingSceneView final : public TesselEngine::Behaviour {
public:
    using SceneAssetPreLoader = QuenFramework::Scenes::Splash::SceneAssetPreLoader;

    LoadingSceneView() = default;
    LoadingSceneView(const LoadingSceneView& other) : Behaviour(other) {}

    void LoadTargetScene();
    void OnAssetLoadingStateChanged(SceneAssetPreLoader::State state, float progress, const std::string& msg);

    [[nodiscard]] LoadingPrefab* Prefab() const { return _loadingPrefab.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddTargetSceneLoader();

    TesselEngine::Ref<QuenFramework::Scenes::TargetSceneLoader> _loader;
    TesselEngine::Ref<LoadingPrefab> _loadingPrefab;
    std::shared_ptr<SceneAssetPreLoader> _sceneAssetPreLoader;
    TesselEngine::EventToken _stateToken;
};

} // namespace QuenGame
