// The splash screen: a loading look, the host connection, and the wait for the host's
// open-scene request; then the requested scene's preloader runs and its reports drive the
// screen until the switch to the scene.
#pragma once

#include "comm/Scenes/Splash/SceneAssetPreLoader.h"
#include "comm/Scenes/Splash/SplashBootFailView.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <functional>
#include <map>
#include <memory>

namespace QuenGame {
class LoadingPrefab;
}

namespace QuenFramework::Scenes::Splash {

class SplashViewController final : public UI::SceneViewController {
public:
    using PreLoaderFactory = std::function<std::shared_ptr<SceneAssetPreLoader>(const OpenSceneParams&)>;

    template <typename T>
    void RegisterAssetLoader(SceneType type) {
        _preLoaders[type] = [](const OpenSceneParams& params) { return std::shared_ptr<SceneAssetPreLoader>(std::make_shared<T>(params)); };
    }

    void HandleEventMessage(const Core::EventMessage& message) override;
    void OnAndroidBackButtonPressed() override {}

    [[nodiscard]] SceneAssetPreLoader* AssetLoader() const { return _assetLoader.get(); }
    [[nodiscard]] SplashBootFailView* BootFailView() const { return _bootFailView; }
    [[nodiscard]] QuenGame::LoadingPrefab* SplashView() const;

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void InitBootFailView();
    void RegisterMessages();
    void RegisterAssetLoaders();
    void InitAssetLoader(const OpenSceneParams& sceneParams);
    void InitView();
    void RefreshLoadingView(const SceneLoadingParam& param);
    void LoadAssetStateChanged(SceneAssetPreLoader::State state, float progress, const std::string& msg);
    void ShowBootFail();

    std::shared_ptr<SceneAssetPreLoader> _assetLoader;
    std::map<SceneType, PreLoaderFactory> _preLoaders;
    SceneType _sceneType = SceneType::Default;
    TesselEngine::Ref<QuenGame::LoadingPrefab> _splashView;
    SplashBootFailView* _bootFailView = nullptr;  // a subview of this screen
    TesselEngine::EventToken _stateToken;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // for the bridge's connect-failure action
};

} // namespace QuenFramework::Scenes::Splash
