// The local step of a bundle preparation: the shipped bundles are recompressed into the
// runtime form once per shipped build, and a cached copy of the shipped configuration, written
// last, records that this was done. A later start of the same build only tests that the files
// are there.
//
// Main thread only. Reports go to the callback; a report may unload the step (the generation
// mark: after Unload nothing of the earlier run reports again).
#pragma once

#include "engine/Assets/AssetBundleRecompressOperation.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"
#include "framework/Asset/LocalAssetBundleConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace QuenFramework::Asset {

class ILocalAssetBundleInitCallback;

class LocalAssetBundleInitTask final {
public:
    enum class State : int32_t { None = 0, Checking = 1, Recompressing = 2, Failure = 3, Success = 4 };
    using Context = TesselEngine::Ref<TesselEngine::Behaviour>;

    static constexpr const char* ConfigFileName = "local_asset_bundles_config.json";

    // cacheDir receives the recompressed bundles; the cached configuration goes to its parent.
    // previous: a recompression of an earlier, unloaded run that may still be writing into the
    // same folder; this run's recompression waits for it.
    LocalAssetBundleInitTask(ILocalAssetBundleInitCallback& callback, const std::string& cacheDir,
                             std::shared_ptr<TesselEngine::AssetBundleRecompressOperation> previous = nullptr);
    LocalAssetBundleInitTask(const LocalAssetBundleInitTask&) = delete;
    LocalAssetBundleInitTask& operator=(const LocalAssetBundleInitTask&) = delete;

    // Runs the check and, when needed, the recompression as a frame routine on context.
    // InvalidOperationException when already started since the last Unload.
    void Start(const Context& context);
    void Unload();

    [[nodiscard]] const std::string& CacheDir() const { return _cacheDir; }
    // The recompression this step started that is not done yet, if any (also after Unload).
    [[nodiscard]] std::shared_ptr<TesselEngine::AssetBundleRecompressOperation> RunningRecompression() const;
    // The bundles by type once the step succeeded.
    [[nodiscard]] const std::optional<std::map<int32_t, LocalAssetBundleInfo>>& Config() const { return _config; }

private:
    void Check(const Context& context, const std::weak_ptr<char>& life);
    void RecompressAll(const Context& context, const LocalAssetBundleConfig& shipped, const std::weak_ptr<char>& life);
    TesselEngine::Routine RecompressRoutine(Context context, LocalAssetBundleConfig shipped, std::weak_ptr<char> life);
    void WriteCachedConfig(const LocalAssetBundleConfig& shipped);
    void DeleteCacheDir();
    void Fail(const Context& context);
    void Notify(const Context& context, State state, float progress);

    std::string _cacheConfigFileDir;
    std::string _cacheDir;
    ILocalAssetBundleInitCallback* _callback;
    State _state = State::None;
    std::optional<std::map<int32_t, LocalAssetBundleInfo>> _config;
    std::shared_ptr<char> _life = std::make_shared<char>();  // replaced by Unload: the generation mark
    std::shared_ptr<TesselEngine::AssetBundleRecompressOperation> _previous;
    std::shared_ptr<TesselEngine::AssetBundleRecompressOperation> _recompressing;
};

// The one listener of a local step (the repository).
class ILocalAssetBundleInitCallback {
public:
    virtual ~ILocalAssetBundleInitCallback() = default;
    virtual void OnLocalAssetBundleInitStateChanged(const LocalAssetBundleInitTask::Context& context,
                                                    LocalAssetBundleInitTask::State state, float progress) = 0;
};

} // namespace QuenFramework::Asset
