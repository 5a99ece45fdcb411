// The current scene's asset bundles by bundle type. A scene's preloader prepares them with
// Init (the local step recompresses the shipped bundles once per build, then the remote step
// fetches the server's list and, once the user agreed, downloads the missing bundles); progress
// and outcome arrive through InitStateChangedEvent. Once in state Success, scene code opens
// bundles with Load and reaches them with Get until they are unloaded with the scene.
//
//   repository.InitStateChangedEvent().Subscribe([](auto state, float progress, const std::string& msg) { ... });
//   repository.Unload();
//   repository.Init(context, FileStorage::GetDirectory()->AssetBundles(), {{1000001, AssetBundleSource::Local}});
//   // ... state UserCheck: the user agreed to the download size
//   repository.StartRemoteAssetBundleDownloadTask(context);
//   // ... state Success
//   repository.Load(1000001);
//   auto panel = repository.Get(1000001)->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Prefab/Panel.prefab");
//
// Main thread only.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "framework/Asset/AssetBundleInitConfig.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/Asset/LocalAssetBundleInitTask.h"
#include "framework/Asset/RemoteAssetBundleInitTask.h"
#include "framework/Asset/RemoteAssetBundleServices.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::Asset {

class AssetBundleRepository final : public ILocalAssetBundleInitCallback, public IRemoteAssetBundleInitCallback {
public:
    enum class State : int32_t { None = 0, LocalRecompressing = 1, RemoteDownloading = 2, UserCheck = 3, Failure = 4, Success = 5 };
    // (state, progress, msg): msg is a display text or "".
    using AssetBundleRepositoryInitDelegate = TesselEngine::Event<State, float, const std::string&>;

    AssetBundleRepository();
    ~AssetBundleRepository() override;
    AssetBundleRepository(const AssetBundleRepository&) = delete;
    AssetBundleRepository& operator=(const AssetBundleRepository&) = delete;

    // Listeners run in the order they were added; adding and removing is atomic.
    [[nodiscard]] AssetBundleRepositoryInitDelegate& InitStateChangedEvent() { return _initStateChangedEvent; }

    // The HTTP side of the remote step, installed when the application is wired.
    void SetRemoteServices(RemoteAssetBundleServices services);

    // Starts preparing the bundles; context runs the frame routines of the local step.
    // InvalidOperationException unless the state is None; ArgumentException for a type listed twice.
    void Init(TesselEngine::Behaviour& context, const std::string& localAssetsBundleCacheDir,
              const std::vector<AssetBundleInitConfig>& bundleInitConfigs);
    // The user agreed to download: state RemoteDownloading, and the remote step downloads, its
    // recompressions running on context. Ignored (logged) unless the state is UserCheck.
    void StartRemoteAssetBundleDownloadTask(TesselEngine::Behaviour& context);

    // Opens the bundle of that type from its file, unless already open. InvalidOperationException
    // before Success; ArgumentException for a type not listed by Init or without a file;
    // IOException when the file does not open (a damaged file), leaving the bundle unopened.
    void Load(int32_t bundleType);
    // The proxy of an opened bundle. InvalidOperationException before Success; ArgumentException
    // when the bundle was not opened.
    [[nodiscard]] std::shared_ptr<AssetBundleProxy> Get(int32_t bundleType) const;
    // Unloads every opened bundle with all objects loaded from it.
    void UnloadLoadedAssetBundles();
    // UnloadLoadedAssetBundles, forgets the configs, resets both steps; state None.
    void Unload();

    void OnLocalAssetBundleInitStateChanged(const LocalAssetBundleInitTask::Context& context, LocalAssetBundleInitTask::State state,
                                            float progress) override;
    void OnRemoteAssetBundleInitStateChanged(const RemoteAssetBundleInitTask::Context& context, RemoteAssetBundleInitTask::State state,
                                             float progress, const std::string& errMsg) override;

private:
    [[nodiscard]] std::vector<AssetBundleInitConfig> RemoteConfigs() const;
    [[nodiscard]] const AssetBundleInitConfig* FindConfig(int32_t bundleType) const;
    void Raise(State state, float progress, const std::string& msg) const;

    std::vector<AssetBundleInitConfig> _assetBundleInitConfigs;  // one per type, in the order given
    std::map<int32_t, std::shared_ptr<AssetBundleProxy>> _loadedAssetBundle;
    std::unique_ptr<LocalAssetBundleInitTask> _localAssetBundleInitTask;
    std::unique_ptr<RemoteAssetBundleInitTask> _remoteAssetBundleInitTask;
    State _state = State::None;
    uint64_t _generation = 0;  // counts Unload calls, so work started before one stops there
    AssetBundleRepositoryInitDelegate _initStateChangedEvent;
};

} // namespace QuenFramework::Asset
