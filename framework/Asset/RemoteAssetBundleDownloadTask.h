// One remote bundle: downloaded as "<file name>.lzma" into the asset-bundle folder, its MD5
// tested off the main thread, then recompressed into "<file name>" by a frame routine. The
// recompressed file alone marks the bundle as present.
//
// Started on the main thread, once in its life; every notification reaches the callback on the
// main thread, and none arrives once the task is destroyed.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"
#include "framework/Asset/AssetBundleServerConfig.h"
#include "framework/Asset/RemoteAssetBundleServices.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QuenFramework::Asset {

class IRemoteAssetBundleDownloadCallback;

class RemoteAssetBundleDownloadTask final {
public:
    enum class State : int32_t { None = 0, Downloading = 1, Recompressing = 2, Failure = 3, Success = 4 };
    using Context = TesselEngine::Ref<TesselEngine::Behaviour>;

    RemoteAssetBundleDownloadTask(IRemoteAssetBundleDownloadCallback& callback, int32_t bundleType, RemoteAssetBundleServices services);
    RemoteAssetBundleDownloadTask(const RemoteAssetBundleDownloadTask&) = delete;
    RemoteAssetBundleDownloadTask& operator=(const RemoteAssetBundleDownloadTask&) = delete;

    // InvalidOperationException off the main thread or when started before; ArgumentException
    // when serverConfig is null or of another bundle type.
    void Start(const Context& context, const AssetBundleServerConfig* serverConfig);

    [[nodiscard]] State CurrentState() const { return _currentState; }
    [[nodiscard]] int32_t BundleType() const { return _bundleType; }

    // The download and the recompressed bundle in the asset-bundle folder. ArgumentException
    // when the name is not a single plain file name.
    [[nodiscard]] static std::string BuildLzmaAssetBundlePath(const std::string& bundleFileName);
    [[nodiscard]] static std::string BuildUncompressedAssetBundlePath(const std::string& bundleFileName);

private:
    void OnDownloadVerified(const Context& context, const std::weak_ptr<char>& life);
    TesselEngine::Routine RecompressRoutine(Context context, std::weak_ptr<char> life);
    void Fail(const Context& context);
    void Notify(const Context& context, State state, float progress);

    IRemoteAssetBundleDownloadCallback* _callback;
    State _currentState = State::None;
    bool _started = false;
    int32_t _bundleType;
    RemoteAssetBundleServices _services;
    AssetBundleServerConfig _serverConfig;
    std::shared_ptr<char> _life = std::make_shared<char>();  // outlived by late HTTP answers and routines
};

// The one listener of a download task (the remote step).
class IRemoteAssetBundleDownloadCallback {
public:
    virtual ~IRemoteAssetBundleDownloadCallback() = default;
    virtual void OnRemoteAssetBundleDownloadStateChanged(const RemoteAssetBundleDownloadTask::Context& context, int32_t bundleType,
                                                         RemoteAssetBundleDownloadTask::State state, float progress) = 0;
};

} // namespace QuenFramework::Asset
