// The asynchronous recompression of a bundle file into the runtime form, as AssetBundle::
// RecompressAssetBundleAsync starts it. The work runs on a short-lived worker thread; the
// progress, the done flag, the result and the completed event are updated on the main thread by
// the engine's frame loop (its input-latch pass), so readers on the main thread see them move
// only from frame to frame.
#pragma once

#include "engine/Core/Event.h"

#include <string>

namespace TesselEngine {

enum class AssetBundleLoadResult {
    Success,
    Cancelled,
    NotMatchingCrc,
    NotValidAssetBundle,
    FailedRead,
    FailedDecompression,
    FailedWrite,
};

[[nodiscard]] const char* AssetBundleLoadResultName(AssetBundleLoadResult result);

enum class BuildCompression { UncompressedRuntime };

enum class ThreadPriority { Low, BelowNormal, Normal, High };

class AssetBundleRecompressOperation final {
public:
    AssetBundleRecompressOperation(std::string inputPath, std::string outputPath, ThreadPriority priority)
        : _inputPath(std::move(inputPath)), _outputPath(std::move(outputPath)), _priority(priority) {}
    AssetBundleRecompressOperation(const AssetBundleRecompressOperation&) = delete;
    AssetBundleRecompressOperation& operator=(const AssetBundleRecompressOperation&) = delete;

    // 0 to 1; 1 once done.
    [[nodiscard]] float progress() const { return _progress; }
    [[nodiscard]] bool isDone() const { return _isDone; }
    [[nodiscard]] bool success() const { return _isDone && _result == AssetBundleLoadResult::Success; }
    [[nodiscard]] AssetBundleLoadResult result() const { return _result; }
    // "Success", or what went wrong with which file.
    [[nodiscard]] const std::string& humanReadableResult() const { return _humanReadableResult; }
    [[nodiscard]] const std::string& inputPath() const { return _inputPath; }
    [[nodiscard]] const std::string& outputPath() const { return _outputPath; }
    [[nodiscard]] ThreadPriority priority() const { return _priority; }
    // Raised once on the main thread, when the operation is done.
    [[nodiscard]] Event<AssetBundleRecompressOperation&>& completed() { return _completed; }

private:
    friend class AssetBundleSystem;
    void Report(float progress) {
        if (progress > _progress) _progress = progress;
    }
    void Complete(AssetBundleLoadResult result, std::string text) {
        _result = result;
        _humanReadableResult = std::move(text);
        _progress = 1;
        _isDone = true;
        _completed.Raise(*this);
    }

    std::string _inputPath;
    std::string _outputPath;
    ThreadPriority _priority;
    float _progress = 0;
    bool _isDone = false;
    AssetBundleLoadResult _result = AssetBundleLoadResult::Success;
    std::string _humanReadableResult;
    Event<AssetBundleRecompressOperation&> _completed;
};

} // namespace TesselEngine
