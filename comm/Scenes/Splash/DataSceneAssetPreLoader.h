// Base of the preloaders whose scene needs data before it opens (the character scene, the masked
// ball): the feature's data preloader runs for at most 10 s of game time; the first outcome
// counts, a later one changes nothing.
#pragma once

#include "comm/Scenes/Splash/SceneAssetPreLoader.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "engine/Routines/Routine.h"

#include <memory>
#include <optional>

namespace QuenFramework::Scenes::Splash {

class DataSceneAssetPreLoader : public SceneAssetPreLoader {
public:
    static constexpr double TimeoutSeconds = 10.0;

    // The feature's data preloader, or null when the feature registered none.
    [[nodiscard]] const std::shared_ptr<IDataPreloader>& DataPreloader() const { return _dataPreloader; }

    void LoadPreData(std::function<void(State)> action) override;
    void LoadScene() override;
    void OnDataPreloadFinished(int32_t state);
    void StartTimeOut();
    void StopTimeoutTask();

protected:
    DataSceneAssetPreLoader(OpenSceneParams sceneParams, SceneType type);

private:
    void Report(State state);

    SceneType _type;
    std::shared_ptr<IDataPreloader> _dataPreloader;
    std::function<void(State)> _callback;
    std::optional<TesselEngine::Coroutine> _timeoutTask;
    bool _reported = false;  // the first outcome of a LoadPreData counts
};

class CharacterAssetPreLoader final : public DataSceneAssetPreLoader {
public:
    explicit CharacterAssetPreLoader(OpenSceneParams sceneParams) : DataSceneAssetPreLoader(sceneParams, SceneType::Character) {}
    [[nodiscard]] SceneLoadingParam LoadingParam() override;
    [[nodiscard]] std::vector<AssetBundleInitConfig> AssetBundleInitConfigs() override;
};

class MaskedBallAssetPreLoader final : public DataSceneAssetPreLoader {
public:
    explicit MaskedBallAssetPreLoader(OpenSceneParams sceneParams) : DataSceneAssetPreLoader(sceneParams, SceneType::MaskedBall) {}
    [[nodiscard]] SceneLoadingParam LoadingParam() override;
    [[nodiscard]] std::vector<AssetBundleInitConfig> AssetBundleInitConfigs() override;
};

} // namespace QuenFramework::Scenes::Splash
