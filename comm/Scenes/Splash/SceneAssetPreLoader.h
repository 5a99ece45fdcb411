// Base of the preloaders that prepare a scene before it is switched to: its asset bundles
// through the repository, then its data; every step is reported through LoadStateChangedEvent.
// A preloader listens to the application's repository from construction until the
// repository's outcome.
// Preloaders are held by shared_ptr: a listener may drop its hold while a report runs.
#pragma once

#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "framework/Asset/AssetBundleRepository.h"
#include "framework/Scenes/SceneLoadingParam.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::Scenes::Splash {

using API::FromNative::Model::Init::OpenSceneParams;
using API::FromNative::Model::Init::SceneType;
using Asset::AssetBundleInitConfig;
using Asset::AssetBundleSource;

class SceneAssetPreLoader : public std::enable_shared_from_this<SceneAssetPreLoader> {
public:
    enum class State : int32_t { Loading = 0, InitDone = 1, UserCheck = 2, Download = 3, Success = 4, Failure = 5 };
    using SceneAssetPreLoaderDelegate = TesselEngine::Event<State, float, const std::string&>;

    // InvalidOperationException before the application made its repository.
    explicit SceneAssetPreLoader(OpenSceneParams sceneParams);
    virtual ~SceneAssetPreLoader();
    SceneAssetPreLoader(const SceneAssetPreLoader&) = delete;
    SceneAssetPreLoader& operator=(const SceneAssetPreLoader&) = delete;

    [[nodiscard]] SceneAssetPreLoaderDelegate& LoadStateChangedEvent() { return _loadStateChangedEvent; }
    [[nodiscard]] const OpenSceneParams& SceneParams() const { return _sceneParams; }

    [[nodiscard]] virtual SceneLoadingParam LoadingParam() = 0;
    virtual void LoadPreData(std::function<void(State)> action) = 0;
    virtual void LoadScene() = 0;
    [[nodiscard]] virtual std::vector<AssetBundleInitConfig> AssetBundleInitConfigs() = 0;

    // context runs the repository's timed routines.
    void LoadAssetBundle(TesselEngine::Behaviour& context);
    void OnAssetBundleRepositoryInitStateChanged(Asset::AssetBundleRepository::State state, float progress, const std::string& msg);
    void OnLoadData(State state);

    [[nodiscard]] static const char* StateName(State state);

protected:
    // Local, Remote or, inside the editor, Editor.
    [[nodiscard]] static AssetBundleSource SourceOf(AssetBundleSource source);

private:
    void StopListening();

    SceneAssetPreLoaderDelegate _loadStateChangedEvent;
    OpenSceneParams _sceneParams;
    Asset::AssetBundleRepository* _repository;  // the application's; it outlives every scene
    TesselEngine::EventToken _repositoryToken;
    bool _listening = false;
};

} // namespace QuenFramework::Scenes::Splash
