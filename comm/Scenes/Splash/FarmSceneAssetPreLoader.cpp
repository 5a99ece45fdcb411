/*
 * Prepares the farm scene with bundles alone. LoadPreData answers its callback before it returns,
 * so the outcome follows the bundle step directly, and LoadScene then switches through the
 * registered feature.
 */
#include "comm/Scenes/Splash/FarmSceneAssetPreLoader.h"

#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"

namespace QuenFramework::Scenes::Splash {

SceneLoadingParam FarmSceneAssetPreLoader::LoadingParam() { return SceneLoadingParamBuilder::Farm(); }

void FarmSceneAssetPreLoader::LoadPreData(std::function<void(State)> action) {
    if (!action) return;
    // Checked here because LoadScene returns silently without a registration, whereas a Failure
    // reaches the listeners of the state event.
    if (SceneFeatureRegistry::Find(SceneType::Farm) == nullptr) {
        Log::QuenLogger::Error("The farm scene is not part of this module");
        action(State::Failure);
        return;
    }
    action(State::Success);
}

void FarmSceneAssetPreLoader::LoadScene() {
    const SceneFeature* feature = SceneFeatureRegistry::Find(SceneType::Farm);
    if (feature == nullptr || !feature->loadScene) return;
    // The empty any tells the controller that there is no data preloader to take over.
    feature->loadScene(std::any{});
}

std::vector<AssetBundleInitConfig> FarmSceneAssetPreLoader::AssetBundleInitConfigs() {
    return {{20, SourceOf(AssetBundleSource::Remote)},  {1000001, SourceOf(AssetBundleSource::Local)},
            {33, SourceOf(AssetBundleSource::Remote)},  {1000002, SourceOf(AssetBundleSource::Local)},
            {18, SourceOf(AssetBundleSource::Remote)},  {19, SourceOf(AssetBundleSource::Remote)}};
}

} // namespace QuenFramework::Scenes::Splash
