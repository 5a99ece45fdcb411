/*
 * Prepares a scene's asset bundles in two steps and then opens them on demand by type. Init checks
 * the configs and starts the local step, or the remote one when no config is Local. Both steps
 * report back through the callback methods, which turn their states into the repository's own and
 * pass them to listeners through Raise. A successful local step leads into the remote step, whose
 * outcome decides the final state. Load and Get work only in state Success, and Unload goes back
 * to None so that Init can run again.
 */
#include "framework/Asset/AssetBundleRepository.h"

#include "engine/Assets/AssetBundle.h"
#include "framework/Core/Exceptions.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/Format.h"

#include <algorithm>

namespace QuenFramework::Asset {

using Log::QuenLogger;
using Utils::Format;

namespace {

const char* StateName(AssetBundleRepository::State state) {
    using S = AssetBundleRepository::State;
    switch (state) {
    case S::None: return "None";
    case S::LocalRecompressing: return "LocalRecompressing";
    case S::RemoteDownloading: return "RemoteDownloading";
    case S::UserCheck: return "UserCheck";
    case S::Failure: return "Failure";
    case S::Success: return "Success";
    }
    return "Unknown";
}

} // namespace

AssetBundleRepository::AssetBundleRepository() : _remoteAssetBundleInitTask(std::make_unique<RemoteAssetBundleInitTask>(*this)) {}

AssetBundleRepository::~AssetBundleRepository() = default;

void AssetBundleRepository::SetRemoteServices(RemoteAssetBundleServices services) {
    _remoteAssetBundleInitTask->SetServices(std::move(services));
}

// Both checks come before any member changes, so a refused call leaves the repository as it was. A
// finished or failed preparation does not return to None by itself, so Unload must come before the
// next Init.
void AssetBundleRepository::Init(TesselEngine::Behaviour& context, const std::string& localAssetsBundleCacheDir,
                                 const std::vector<AssetBundleInitConfig>& bundleInitConfigs) {
    QuenLogger::Info("AssetBundleRepository.Init, localAssetsBundleCacheDir=" + localAssetsBundleCacheDir);
    if (_state != State::None) throw InvalidOperationException("AssetBundleRepo has been initialized");
    // Each config is compared with those before it: for types 18, 20, 18 the third meets the first
    // and the exception names key 18. FindConfig relies on there being one config per type.
    for (size_t i = 0; i < bundleInitConfigs.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (bundleInitConfigs[j].BundleType != bundleInitConfigs[i].BundleType) continue;
            throw ArgumentException(Format("An item with the same key has already been added. Key: {0}", bundleInitConfigs[i].BundleType),
                                    "bundleInitConfigs");
        }
    }

    // Unload keeps the old local step object, so a recompression it left running can be fetched
    // here, before the object is replaced, and given to the new step to wait for.
    auto previous = _localAssetBundleInitTask ? _localAssetBundleInitTask->RunningRecompression() : nullptr;
    _localAssetBundleInitTask = std::make_unique<LocalAssetBundleInitTask>(*this, localAssetsBundleCacheDir, std::move(previous));
    _assetBundleInitConfigs = bundleInitConfigs;
    const auto has = [&](AssetBundleSource source) {
        return std::any_of(bundleInitConfigs.begin(), bundleInitConfigs.end(), [&](const auto& c) { return c.Source == source; });
    };
    const TesselEngine::Ref<TesselEngine::Behaviour> contextRef(&context);
    // Remembered before the first report, since a listener may call Unload and even Init again
    // inside it. Comparing the state could miss that second case; the counter has changed in both.
    const uint64_t generation = _generation;

    if (bundleInitConfigs.empty()) {
        _state = State::Success;
        Raise(State::Success, 0, LocalizedString::Get("local_asset_bundle_recompress_success"));
        return;
    }
    if (has(AssetBundleSource::Local)) {
        _state = State::LocalRecompressing;
        Raise(_state, 0, LocalizedString::Get("local_asset_bundle_checking"));
        if (_generation != generation) return;  // a listener unloaded the repository
        _localAssetBundleInitTask->Start(contextRef);
        return;
    }
    if (has(AssetBundleSource::Remote)) {
        Raise(_state, 0, LocalizedString::Get("remote_asset_bundle_checking"));
        if (_generation != generation) return;  // a listener unloaded the repository
        _remoteAssetBundleInitTask->Start(contextRef, RemoteConfigs());
        return;
    }
    // Reached when the list holds neither Local nor Remote entries, for example Editor ones only:
    // there is no file to prepare.
    _state = State::Success;
    Raise(State::Success, 0, "");
}

void AssetBundleRepository::StartRemoteAssetBundleDownloadTask(TesselEngine::Behaviour& context) {
    // Only while the user is being asked: a second tap on the download button starts nothing.
    if (_state != State::UserCheck) {
        QuenLogger::Info("AssetBundleRepository.StartRemoteAssetBundleDownloadTask ignored, state={0}", StateName(_state));
        return;
    }
    // Set before the remote step runs, because its Downloading reports are passed on with whatever
    // _state holds.
    _state = State::RemoteDownloading;
    _remoteAssetBundleInitTask->StartRemoteAssetBundleDownloadTask(TesselEngine::Ref<TesselEngine::Behaviour>(&context));
}

// While the local step works, _state stays as it is and listeners get progress 0; the real
// progress goes only into the text, 0.375 as 37.5. Success of this step is not yet success of the
// repository, so the state does not change there either.
void AssetBundleRepository::OnLocalAssetBundleInitStateChanged(const LocalAssetBundleInitTask::Context& context,
                                                               LocalAssetBundleInitTask::State state, float progress) {
    using LocalState = LocalAssetBundleInitTask::State;
    switch (state) {
    case LocalState::Checking: Raise(_state, 0, LocalizedString::Get("local_asset_bundle_checking")); return;
    case LocalState::Recompressing:
        Raise(_state, 0, Format(LocalizedString::Get("local_asset_bundle_recompressing"), progress * 100.0f));
        return;
    case LocalState::Failure:
        _state = State::Failure;
        Raise(State::Failure, 0, LocalizedString::Get("local_asset_bundle_recompress_failure"));
        return;
    case LocalState::Success: {
        const uint64_t generation = _generation;
        Raise(_state, 0, LocalizedString::Get("local_asset_bundle_recompress_success"));
        if (_generation != generation) return;  // a listener unloaded the repository
        // Started even when no config is Remote, with an empty list then: on this path state
        // Success comes only from the remote step's report.
        _remoteAssetBundleInitTask->Start(context, RemoteConfigs());
        return;
    }
    default: throw ArgumentOutOfRangeException("state");
    }
}

void AssetBundleRepository::OnRemoteAssetBundleInitStateChanged(const RemoteAssetBundleInitTask::Context& /*context*/,
                                                                RemoteAssetBundleInitTask::State state, float progress,
                                                                const std::string& errMsg) {
    using RemoteState = RemoteAssetBundleInitTask::State;
    switch (state) {
    case RemoteState::Checking: Raise(_state, 0, ""); return;
    case RemoteState::Downloading: {
        const int64_t total = _remoteAssetBundleInitTask->TotalDownloadDiskSpace();
        // For a total of 200,000,000 bytes and progress 0.25 this gives 50,000,000. A float holds
        // 24 significant bits, so other totals may be slightly rounded; the figure is used only in
        // the display text.
        const auto done = static_cast<int64_t>(static_cast<float>(total) * progress);
        Raise(_state, progress,
              Format(LocalizedString::Get("remote_asset_bundle_downloading"),
                     Utils::ConvertUtils::DiskSpace(done) + "/" + Utils::ConvertUtils::DiskSpace(total)));
        return;
    }
    case RemoteState::UserCheck:
        _state = State::UserCheck;
        Raise(State::UserCheck, 0, errMsg);
        return;
    case RemoteState::Failure:
        _state = State::Failure;
        Raise(State::Failure, 0, errMsg);
        return;
    case RemoteState::Success:
        // The state changes before the report, so a listener may call Load from inside the event.
        // Progress is 1 here but 0 in the Success reports of Init, so listeners must go by the
        // state.
        _state = State::Success;
        Raise(State::Success, 1, errMsg);
        return;
    default: throw ArgumentOutOfRangeException("state");
    }
}

void AssetBundleRepository::Load(int32_t bundleType) {
    QuenLogger::Info("AssetBundleRepository.Load, bundleType={0}", bundleType);
    if (_state != State::Success) throw InvalidOperationException("AssetBundleRepository is not initialized");
    const auto* config = FindConfig(bundleType);
    if (config == nullptr) throw ArgumentException(Format("Unsupported bundleType={0}", bundleType));
    if (_loadedAssetBundle.contains(bundleType)) return;

    std::string path;
    switch (config->Source) {
    case AssetBundleSource::Local: {
        const LocalAssetBundleInfo* info = nullptr;
        // Config is empty until the local step has succeeded. Init does not compare its types with
        // the shipped list, so a type missing there is first noticed here.
        if (_localAssetBundleInitTask && _localAssetBundleInitTask->Config()) {
            const auto& byType = *_localAssetBundleInitTask->Config();
            const auto entry = byType.find(bundleType);
            if (entry != byType.end()) info = &entry->second;
        }
        if (info == nullptr) throw ArgumentException(Format("Failed to load local AssetBundle, bundleType={0}", bundleType));
        path = _localAssetBundleInitTask->CacheDir() + "/" + info->BundleFileName;
        break;
    }
    case AssetBundleSource::Remote: {
        const auto& server = _remoteAssetBundleInitTask->ServerConfigs();
        const auto entry = server.find(bundleType);
        if (entry == server.end()) throw ArgumentException(Format("Failed to load remote AssetBundle, bundleType={0}", bundleType));
        path = RemoteAssetBundleDownloadTask::BuildUncompressedAssetBundlePath(entry->second.BundleFileName);
        break;
    }
    // Editor bundles have no file to open here: the proxy is made from the source alone and the
    // method ends.
    case AssetBundleSource::Editor: _loadedAssetBundle[bundleType] = std::make_shared<AssetBundleProxy>(AssetBundleSource::Editor); return;
    default: QuenLogger::Error("Unreachable code"); return;
    }

    // A file that does not open is an error, never a proxy without a bundle.
    std::string error;
    auto bundle = TesselEngine::AssetBundle::LoadFromFile(path, error);
    if (!bundle) {
        QuenLogger::Error("AssetBundleRepository.Load failure, bundleType={0}, errorMsg={1}", bundleType, error);
        throw IOException(Format("Failed to open AssetBundle, bundleType={0}, path={1}", bundleType, path));
    }
    // Stored only after the file has opened, so a failed Load leaves no entry and may be called
    // again.
    _loadedAssetBundle[bundleType] = std::make_shared<AssetBundleProxy>(config->Source, std::move(bundle));
}

// The caller shares the proxy object but does not keep its bundle open: UnloadLoadedAssetBundles
// unloads a proxy even while others still hold it.
std::shared_ptr<AssetBundleProxy> AssetBundleRepository::Get(int32_t bundleType) const {
    if (_state != State::Success) throw InvalidOperationException("AssetBundleRepository is not initialized");
    const auto it = _loadedAssetBundle.find(bundleType);
    if (it == _loadedAssetBundle.end()) throw ArgumentException(Format("AssetBundle not loaded, bundleType={0}", bundleType));
    return it->second;
}

// Each proxy is unloaded explicitly because callers may hold pointers from Get, so clearing the
// map alone need not destroy it. The state is not touched: after Success, Load can open the
// bundles again.
void AssetBundleRepository::UnloadLoadedAssetBundles() {
    QuenLogger::Info("AssetBundleRepository.UnloadLoadedAssetBundles");
    for (auto& [type, proxy] : _loadedAssetBundle) proxy->Unload(true);
    _loadedAssetBundle.clear();
}

// No event is raised and the listeners stay subscribed. The local step is reset but not destroyed,
// since the next Init asks it for a running recompression.
void AssetBundleRepository::Unload() {
    QuenLogger::Info("AssetBundleRepository.Unload");
    UnloadLoadedAssetBundles();
    _assetBundleInitConfigs.clear();
    _remoteAssetBundleInitTask->Unload();
    if (_localAssetBundleInitTask) _localAssetBundleInitTask->Unload();
    _state = State::None;
    ++_generation;
}

std::vector<AssetBundleInitConfig> AssetBundleRepository::RemoteConfigs() const {
    std::vector<AssetBundleInitConfig> remote;
    for (const auto& config : _assetBundleInitConfigs) {
        if (config.Source == AssetBundleSource::Remote) remote.push_back(config);
    }
    return remote;
}

// The pointer leads into _assetBundleInitConfigs and is valid only until the next Init or Unload.
const AssetBundleInitConfig* AssetBundleRepository::FindConfig(int32_t bundleType) const {
    const auto it = std::find_if(_assetBundleInitConfigs.begin(), _assetBundleInitConfigs.end(),
                                 [&](const AssetBundleInitConfig& c) { return c.BundleType == bundleType; });
    return it == _assetBundleInitConfigs.end() ? nullptr : &*it;
}

// Listeners may call Unload from here, so a method with work left after a report must compare
// _generation first; the others return at once.
void AssetBundleRepository::Raise(State state, float progress, const std::string& msg) const {
    _initStateChangedEvent.Raise(state, progress, msg);
}

} // namespace QuenFramework::Asset
