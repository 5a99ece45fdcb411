/*
 * Decides whether the shipped bundles must be recompressed into the cache folder, and does so over
 * several frames. Start leads to Check, which either reports a cache hit or calls RecompressAll;
 * that starts RecompressRoutine, which handles one bundle after another and writes the cached
 * configuration at the end. State changes go to the callback through Notify. As a report may
 * unload or destroy the step, methods with work left after one hold a weak pointer to _life and
 * stop once it has expired.
 */
#include "framework/Asset/LocalAssetBundleInitTask.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Platform/Application.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace QuenFramework::Asset {

using Log::QuenLogger;
namespace fs = std::filesystem;

namespace {

// The folder without trailing separators, so that its parent is the folder above it.
std::string TrimSeparators(std::string dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

// The file's text; nothing (with error) when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot open " + path;
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = "Cannot read " + path;
        return std::nullopt;
    }
    return text;
}

std::map<int32_t, LocalAssetBundleInfo> ByType(const LocalAssetBundleConfig& config) {
    std::map<int32_t, LocalAssetBundleInfo> byType;
    for (const auto& info : config.Bundles) byType[info.BundleType] = info;  // a later entry wins
    return byType;
}

} // namespace

// For "data/AssetBundles/" the trimmed parent is "data"; untrimmed, parent_path would give
// "data/AssetBundles", the very folder that DeleteCacheDir removes.
LocalAssetBundleInitTask::LocalAssetBundleInitTask(ILocalAssetBundleInitCallback& callback, const std::string& cacheDir,
                                                   std::shared_ptr<TesselEngine::AssetBundleRecompressOperation> previous)
    : _cacheConfigFileDir(fs::path(TrimSeparators(cacheDir)).parent_path().string()),
      _cacheDir(cacheDir),
      _callback(&callback),
      _previous(std::move(previous)) {}

// _recompressing outlasts both the end of the operation and Unload, so isDone decides whether
// there is still something to wait for.
std::shared_ptr<TesselEngine::AssetBundleRecompressOperation> LocalAssetBundleInitTask::RunningRecompression() const {
    if (!_recompressing || _recompressing->isDone()) return nullptr;
    return _recompressing;
}

void LocalAssetBundleInitTask::Start(const Context& context) {
    if (_state != State::None) throw InvalidOperationException("LocalAssetBundleRecompressTask has been executed");
    // Taken before the first report; once it has expired no member may be used, as the step itself
    // may be gone.
    const std::weak_ptr<char> life = _life;
    QuenLogger::Info("Check local AssetBundle");
    _state = State::Checking;
    Notify(context, State::Checking, 0);
    if (life.expired()) return;
    Check(context, life);
}

// A cache hit needs a readable cached configuration, the same compile_dt and every listed file in
// place; anything else leads to RecompressAll. An unusable shipped configuration fails the step,
// as it names the bundles to recompress.
void LocalAssetBundleInitTask::Check(const Context& context, const std::weak_ptr<char>& life) {
    // The streaming assets are a plain folder on this platform, so the file is read directly.
    std::string error;
    const auto shippedText = ReadFile(TesselEngine::Application::StreamingAssetsPath() + "/" + ConfigFileName, error);
    if (!shippedText) QuenLogger::Error(error);
    if (!shippedText || shippedText->empty()) {
        QuenLogger::Info("Failed to read local_asset_bundles_config.json file in StreamingAssets directory");
        Fail(context);
        return;
    }
    const auto shipped = LocalAssetBundleConfig::Deserialize(*shippedText);
    if (!shipped) {
        QuenLogger::Info("Deserializing local_asset_bundles_config.json file in StreamingAssets fails");
        Fail(context);
        return;
    }

    const std::string cachedPath = _cacheConfigFileDir + "/" + ConfigFileName;
    std::error_code code;
    // On an error exists returns false, so a path that cannot be examined counts as absent.
    if (!fs::exists(cachedPath, code)) {
        QuenLogger::Info("The cached local_asset_bundles_config.json file not exists, directly recompress");
        RecompressAll(context, *shipped, life);
        return;
    }
    const auto cachedText = ReadFile(cachedPath, error);
    const auto cached = cachedText ? LocalAssetBundleConfig::Deserialize(*cachedText) : std::nullopt;
    if (!cached) {
        QuenLogger::Info("The cached local_asset_bundles_config.json file exists, but cannot be deserialized, directly recompress and overwrite");
        DeleteCacheDir();
        RecompressAll(context, *shipped, life);
        return;
    }
    // Any difference counts, so going from 1700000001 back to 1700000000 recompresses as well.
    if (cached->CompileDT != shipped->CompileDT) {
        QuenLogger::Info("The compile_dt in local_asset_bundles_config.json is different, delete the cached AssetBundle and decompress the new one");
        QuenLogger::Info("Old compile_dt={0}, new compile_dt={1}", cached->CompileDT, shipped->CompileDT);
        DeleteCacheDir();
        RecompressAll(context, *shipped, life);
        return;
    }
    for (const auto& info : cached->Bundles) {
        const std::string path = _cacheDir + "/" + info.BundleFileName;
        // False also for a folder of that name or a path that cannot be examined; both count as
        // missing.
        if (fs::is_regular_file(path, code)) continue;
        QuenLogger::Info("Local AssetBundle cache file is missing, recompress all. Miss file path=" + path);
        DeleteCacheDir();
        RecompressAll(context, *shipped, life);
        return;
    }
    // Filled before the report, because Load reads it once the repository has reached Success.
    _config = ByType(*cached);
    QuenLogger::Info("Local AssetBundle cache hit");
    _state = State::Success;
    Notify(context, State::Success, 1);
}

void LocalAssetBundleInitTask::RecompressAll(const Context& context, const LocalAssetBundleConfig& shipped,
                                             const std::weak_ptr<char>& life) {
    QuenLogger::Info("Start recompress local AssetBundle");
    _state = State::Recompressing;
    Notify(context, State::Recompressing, 0);
    if (life.expired()) return;
    std::error_code code;
    // DeleteCacheDir may have removed the folder; one that already exists is no error.
    fs::create_directories(_cacheDir, code);
    if (code) {
        QuenLogger::Error("Cannot create the AssetBundle folder " + _cacheDir + ": " + code.message());
        Fail(context);
        return;
    }
    TesselEngine::Behaviour* owner = context.Get();
    if (owner == nullptr || !owner->StartCoroutine(RecompressRoutine(context, shipped, life)).IsValid()) {
        // A report made inside StartCoroutine may have unloaded the step, so life is tested before
        // any member is used.
        if (life.expired()) return;
        QuenLogger::Error("Local AssetBundle recompress cannot start: the context is gone or inactive");
        Fail(context);
    }
}

// The parameters are copies: the routine goes on over later frames, when the locals of Check that
// reached RecompressAll by reference are gone.
TesselEngine::Routine LocalAssetBundleInitTask::RecompressRoutine(Context context, LocalAssetBundleConfig shipped, std::weak_ptr<char> life) {
    using TesselEngine::AssetBundle;
    // Every report may unload this step (or destroy it with its repository): `this` is touched
    // only while life says the run is still current.
    const std::string sourceDir = TesselEngine::Application::StreamingAssetsPath() + "/AssetBundles/";
    // Two recompressions must not write the same file at once.
    while (_previous && !_previous->isDone()) {
        co_await TesselEngine::NextFrame();
        if (life.expired()) co_return;
    }
    _previous.reset();
    // With no bundles n is 0, but the loop that divides by it does not run and the step goes
    // straight to Success.
    const auto n = static_cast<float>(shipped.Bundles.size());
    for (size_t i = 0; i < shipped.Bundles.size(); ++i) {
        const auto& info = shipped.Bundles[i];
        // Each bundle counts as an equal share: with 4 bundles and the second half done, the
        // report below is 0.25 + 0.5 / 4 = 0.375.
        const float done = static_cast<float>(i) / n;
        Notify(context, State::Recompressing, done);
        if (life.expired()) co_return;
        auto operation = AssetBundle::RecompressAssetBundleAsync(sourceDir + info.BundleFileName, _cacheDir + "/" + info.BundleFileName,
                                                                 TesselEngine::BuildCompression::UncompressedRuntime, 0,
                                                                 TesselEngine::ThreadPriority::High);
        // Kept in a member so that RunningRecompression can still hand it out after Unload has
        // ended this routine.
        _recompressing = operation;
        while (!operation->isDone()) {
            Notify(context, State::Recompressing, done + operation->progress() / n);
            if (life.expired()) co_return;
            co_await TesselEngine::NextFrame();
            // Tested again after the wait, since Unload may have been called between the two
            // frames.
            if (life.expired()) co_return;
        }
        if (!operation->success()) {
            QuenLogger::Info("Local AssetBundle recompress failure, bundleType={0}, bundleFileName={1}, errorMsg={2}", info.BundleType,
                             info.BundleFileName, operation->humanReadableResult());
            // The first failure ends the run: later bundles are not tried and WriteCachedConfig is
            // not reached.
            Fail(context);
            co_return;
        }
        QuenLogger::Info("Local AssetBundle recompress success, bundleType={0}, bundleFileName={1}", info.BundleType, info.BundleFileName);
    }
    _config = ByType(shipped);
    WriteCachedConfig(shipped);
    QuenLogger::Info("All local AssetBundle recompress success");
    _state = State::Success;
    // No life test follows, as nothing touches the step after this report.
    Notify(context, State::Success, 1);
}

void LocalAssetBundleInitTask::WriteCachedConfig(const LocalAssetBundleConfig& shipped) {
    // Written last: a run cut short leaves no cached copy, so the next start recompresses again.
    const std::string path = _cacheConfigFileDir + "/" + ConfigFileName;
    std::error_code code;
    fs::remove(path, code);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << shipped.Serialize();
    // Closed before the test, so that errors in flushing the buffer show too. A failed write is
    // only logged and the step still succeeds.
    out.close();
    if (!out) QuenLogger::Error("Cannot write the cached " + path);
}

void LocalAssetBundleInitTask::DeleteCacheDir() {
    std::error_code code;
    fs::remove_all(_cacheDir, code);
    if (code) QuenLogger::Error("Cannot delete the AssetBundle folder " + _cacheDir + ": " + code.message());
}

// Callers return right after it, since the report may destroy the step.
void LocalAssetBundleInitTask::Fail(const Context& context) {
    _state = State::Failure;
    Notify(context, State::Failure, 1);
}

void LocalAssetBundleInitTask::Notify(const Context& context, State state, float progress) {
    _callback->OnLocalAssetBundleInitStateChanged(context, state, progress);
}

void LocalAssetBundleInitTask::Unload() {
    // This drops the only strong reference to the old mark, so the weak pointers of the earlier
    // run expire; destroying the step has the same effect. _recompressing is left in place for the
    // next step.
    _life = std::make_shared<char>();
    _config.reset();
    _state = State::None;
}

} // namespace QuenFramework::Asset
