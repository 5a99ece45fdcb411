// The remote step of a bundle preparation: the server's bundle list, the scene's Remote bundles
// that are not in the asset-bundle folder yet, a free-space test, the user's agreement to the
// download size, then one download after the other (each verified by MD5 and recompressed).
//
// Main thread only; the repository keeps one for its whole life and resets it with Unload,
// after which nothing of the earlier run reports again (the generation mark).
#pragma once

#include "framework/Asset/AssetBundleInitConfig.h"
#include "framework/Asset/AssetBundleServerConfig.h"
#include "framework/Asset/RemoteAssetBundleDownloadTask.h"
#include "framework/Asset/RemoteAssetBundleServices.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::Asset {

class IRemoteAssetBundleInitCallback;

class RemoteAssetBundleInitTask final : public IRemoteAssetBundleDownloadCallback {
public:
    enum class State : int32_t { None = 0, Checking = 1, Downloading = 2, UserCheck = 3, Failure = 4, Success = 5 };
    using Context = TesselEngine::Ref<TesselEngine::Behaviour>;

    explicit RemoteAssetBundleInitTask(IRemoteAssetBundleInitCallback& callback);
    RemoteAssetBundleInitTask(const RemoteAssetBundleInitTask&) = delete;
    RemoteAssetBundleInitTask& operator=(const RemoteAssetBundleInitTask&) = delete;

    void SetServices(RemoteAssetBundleServices services) { _services = std::move(services); }

    // InvalidOperationException when already started since the last Unload.
    void Start(const Context& context, const std::vector<AssetBundleInitConfig>& remoteAssetBundleInitConfigs);
    // The user agreed: starts the download at the current index; the recompressions run on context.
    void StartRemoteAssetBundleDownloadTask(const Context& context);
    void StartRemoteAssetBundleDownloadTask(const Context& context, int32_t index);
    void Unload();

    // Every entry of the server's list by bundle type.
    [[nodiscard]] const std::map<int32_t, AssetBundleServerConfig>& ServerConfigs() const { return _remoteAssetBundleServerConfigs; }
    [[nodiscard]] int64_t TotalDownloadDiskSpace() const { return _totalDownloadDiskSpace; }

    void OnRemoteAssetBundleDownloadStateChanged(const Context& context, int32_t bundleType, RemoteAssetBundleDownloadTask::State state,
                                                 float progress) override;

private:
    void OnServerConfigs(const Context& context, bool successful, const AssetBundleServerConfigList& reply, const std::string& errMsg);
    void CheckCache(const Context& context);
    void Fail(const Context& context, const std::string& msg);
    void Report(const Context& context, State state, float progress, const std::string& errMsg);

    std::vector<AssetBundleInitConfig> _remoteAssetBundleInitConfigs;  // one per type, in the order given
    std::map<int32_t, AssetBundleServerConfig> _remoteAssetBundleServerConfigs;
    std::vector<std::unique_ptr<RemoteAssetBundleDownloadTask>> _remoteAssetBundleDownloadTask;
    IRemoteAssetBundleInitCallback* _callback;
    State _state = State::None;
    int32_t _currentDownloadIndex = 0;
    int64_t _totalDownloadDiskSpace = 0;
    RemoteAssetBundleServices _services;
    std::shared_ptr<char> _life = std::make_shared<char>();  // replaced by Unload: the generation mark
};

// The one listener of the remote step (the repository); always called on the main thread.
class IRemoteAssetBundleInitCallback {
public:
    virtual ~IRemoteAssetBundleInitCallback() = default;
    virtual void OnRemoteAssetBundleInitStateChanged(const RemoteAssetBundleInitTask::Context& context, RemoteAssetBundleInitTask::State state,
                                                     float progress, const std::string& errMsg) = 0;
};

} // namespace QuenFramework::Asset
