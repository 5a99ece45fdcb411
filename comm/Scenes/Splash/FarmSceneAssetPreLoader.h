// The farm's preloader: six bundles, no data step.
#pragma once

#include "comm/Scenes/Splash/SceneAssetPreLoader.h"

namespace QuenFramework::Scenes::Splash {

class FarmSceneAssetPreLoader final : public SceneAssetPreLoader {
public:
    explicit FarmSceneAssetPreLoader(OpenSceneParams sceneParams) : SceneAssetPreLoader(sceneParams) {}

    [[nodiscard]] SceneLoadingParam LoadingParam() override;
    // Success at once; Failure when no farm scene is registered to switch to.
    void LoadPreData(std::function<void(State)> action) override;
    void LoadScene() override;
    [[nodiscard]] std::vector<AssetBundleInitConfig> AssetBundleInitConfigs() override;
};

} // namespace QuenFramework::Scenes::Splash
