// The engine's side of bundles (a per-engine service): the opened bundles, the bundles unloaded
// with their objects kept, the running recompressions and the pending asset loads. The frame
// loop's input-latch pass moves recompression progress to the main thread and completes
// finished work there. Destroyed with the engine: running workers are cancelled and joined.
#pragma once

#include "engine/Assets/AssetBundleRecompressOperation.h"
#include "engine/Assets/AssetBundleRequest.h"
#include "engine/Core/Event.h"
#include "engine/Threading/Thread.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace TesselEngine {

class AssetBundle;

class AssetBundleSystem final {
public:
    AssetBundleSystem();
    ~AssetBundleSystem();
    AssetBundleSystem(const AssetBundleSystem&) = delete;
    AssetBundleSystem& operator=(const AssetBundleSystem&) = delete;

    [[nodiscard]] static AssetBundleSystem& Get();

    void AddLoaded(std::shared_ptr<AssetBundle> bundle);
    // Takes the bundle off the loaded list; keepObjects leaves it among the retired bundles
    // until its last kept object is released.
    void RemoveLoaded(const AssetBundle& bundle, bool keepObjects);
    [[nodiscard]] const std::vector<std::shared_ptr<AssetBundle>>& Loaded() const { return _loaded; }
    [[nodiscard]] size_t ReleaseUnusedAssets();
    [[nodiscard]] size_t LoadedAssetCount() const;

    void StartRecompress(std::shared_ptr<AssetBundleRecompressOperation> operation, uint32_t expectedCRC);
    void QueueRequest(std::shared_ptr<AssetBundleRequest> request);
    // Recompressions still on their threads; each is joined by the frame that sees it finished.
    [[nodiscard]] size_t PendingRecompressions() const { return _jobs.size(); }

private:
    struct Work {
        std::atomic<float> progress{0};
        std::atomic<bool> finished{false};
        std::atomic<bool> cancel{false};
        AssetBundleLoadResult result = AssetBundleLoadResult::Success;  // written before finished
        std::string text;
    };
    struct Job {
        std::shared_ptr<AssetBundleRecompressOperation> operation;
        std::shared_ptr<Work> work;
        NamedThread worker;
    };

    void Pump();
    static void Recompress(const std::string& input, const std::string& output, uint32_t expectedCRC, Work& work);

    EventToken _pumpToken;
    std::vector<std::shared_ptr<AssetBundle>> _loaded;
    std::vector<std::shared_ptr<AssetBundle>> _retired;
    std::vector<std::unique_ptr<Job>> _jobs;
    std::vector<std::shared_ptr<AssetBundleRequest>> _requests;
};

} // namespace TesselEngine
