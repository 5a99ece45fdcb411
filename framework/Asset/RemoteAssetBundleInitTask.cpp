/*
 * Works out which of a scene's remote bundles are missing on disk and fetches them one at a time.
 * Start asks the server for its list, OnServerConfigs stores the entries, and CheckCache creates a
 * download task for each missing bundle, then stops in UserCheck until
 * StartRemoteAssetBundleDownloadTask is called. From then on the tasks' own notifications drive
 * the sequence: a success starts the next index, a failure ends the run. _state decides which late
 * answers still count, and _life tells a callback that Unload has ended its run. Since a report
 * can lead to Unload, members are used after one only if _life still holds.
 */
#include "framework/Asset/RemoteAssetBundleInitTask.h"

#include "engine/Platform/SystemInfo.h"
#include "framework/Asset/AssetBundleFileName.h"
#include "framework/Core/Exceptions.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace QuenFramework::Asset {

using Log::QuenLogger;
using Utils::Format;

namespace {

// Has an answer for values outside the enum too, because the download callback logs the state
// before it checks it.
const char* StateName(RemoteAssetBundleDownloadTask::State state) {
    using S = RemoteAssetBundleDownloadTask::State;
    switch (state) {
    case S::None: return "None";
    case S::Downloading: return "Downloading";
    case S::Recompressing: return "Recompressing";
    case S::Failure: return "Failure";
    case S::Success: return "Success";
    }
    return "Unknown";
}

} // namespace

RemoteAssetBundleInitTask::RemoteAssetBundleInitTask(IRemoteAssetBundleInitCallback& callback) : _callback(&callback) {}

// Can run again only after Unload, the one place that puts _state back to None.
void RemoteAssetBundleInitTask::Start(const Context& context, const std::vector<AssetBundleInitConfig>& remoteAssetBundleInitConfigs) {
    if (_state != State::None) throw InvalidOperationException("RemoteAssetBundleInitTask has been executed");
    for (const auto& config : remoteAssetBundleInitConfigs) {
        // Replacing in place keeps the first position: types 3, 5, 3 give the order 3, 5, with the
        // second config for 3. One entry per type also means one download task per type at most.
        auto it = std::find_if(_remoteAssetBundleInitConfigs.begin(), _remoteAssetBundleInitConfigs.end(),
                               [&](const AssetBundleInitConfig& c) { return c.BundleType == config.BundleType; });
        if (it != _remoteAssetBundleInitConfigs.end()) *it = config;  // a later one of the same type wins
        else _remoteAssetBundleInitConfigs.push_back(config);
    }
    // Taken before the first report, because the listener may call Unload from inside it; the
    // request must then not be sent.
    const std::weak_ptr<char> life = _life;
    _state = State::Checking;
    Report(context, State::Checking, 0, "");
    if (life.expired()) return;
    // A missing service takes the same path as a failed request, so the listener sees an ordinary
    // failure instead of an exception from an empty std::function.
    if (!_services.GetAssetBundleServerConfigs) {
        OnServerConfigs(context, false, {}, "no HTTP service");
        return;
    }
    _services.GetAssetBundleServerConfigs(
        [this, life, context](bool successful, const AssetBundleServerConfigList& reply, const std::string& errMsg) {
            if (life.expired()) return;  // answered after Unload (or after the repository went)
            OnServerConfigs(context, successful, reply, errMsg);
        });
}

void RemoteAssetBundleInitTask::OnServerConfigs(const Context& context, bool successful, const AssetBundleServerConfigList& reply,
                                                const std::string& errMsg) {
    if (_state != State::Checking) return;  // a second answer to the same request
    if (!successful) {
        QuenLogger::Error("Get AssetBundle config list failure, errorMsg=" + errMsg);
        Fail(context, LocalizedString::Get("remote_asset_bundle_connect_failure"));
        return;
    }
    // The request itself went through here, but the server answered with an error code, which is
    // put into the message shown.
    if (reply.code != 0) {
        QuenLogger::Error("Get AssetBundle config list failure, code={0}", reply.code);
        Fail(context, Format(LocalizedString::Get("remote_asset_bundle_check_config_code_error"), reply.code));
        return;
    }
    for (const auto& entry : reply.ConfigList) {
        // A name that is not one plain file name never reaches a path: the entry is refused,
        // so a scene that needs it fails as if the server had not listed it.
        if (!AssetBundleFileName::IsPlain(entry.BundleFileName)) {
            QuenLogger::Error("AssetBundle config refused, bundleType={0}, bundleFileName=" + entry.BundleFileName, entry.BundleType);
            continue;
        }
        _remoteAssetBundleServerConfigs[entry.BundleType] = entry;  // a later entry wins
    }
    // Reached even when entries were refused above; a refused bundle matters only if the scene
    // asks for its type.
    CheckCache(context);
}

// Splits the wanted bundles into those present and those to fetch. The tasks are only created
// here, in the order of the configs, and none is started before the disk space and the user have
// been asked.
void RemoteAssetBundleInitTask::CheckCache(const Context& context) {
    int64_t totalRequiredDiskSpace = 0;
    for (const auto& config : _remoteAssetBundleInitConfigs) {
        const auto entry = _remoteAssetBundleServerConfigs.find(config.BundleType);
        // One wanted type without a server entry fails the whole step, even if its file from an
        // earlier run is still on disk, because the file name comes from that entry.
        if (entry == _remoteAssetBundleServerConfigs.end()) {
            QuenLogger::Error("AssetBundle config not found, bundleType={0}", config.BundleType);
            Fail(context, Format(LocalizedString::Get("remote_asset_bundle_check_config_error"), config.BundleType));
            return;
        }
        std::error_code code;
        // With the error_code overload a failed lookup returns false, so a file that can't be
        // examined is downloaded again.
        if (std::filesystem::exists(RemoteAssetBundleDownloadTask::BuildUncompressedAssetBundlePath(entry->second.BundleFileName), code)) {
            continue;
        }
        _remoteAssetBundleDownloadTask.push_back(std::make_unique<RemoteAssetBundleDownloadTask>(*this, config.BundleType, _services));
        totalRequiredDiskSpace += entry->second.RequiredDiskSpace;
    }
    // Nothing is missing, or nothing was asked for, so the step succeeds without the space test
    // and without asking the user.
    if (_remoteAssetBundleDownloadTask.empty()) {
        _state = State::Success;
        Report(context, State::Success, 1, "");
        return;
    }

    const auto platform = Utils::EnvUtils::GetPlatform();
    if (platform == Utils::Platform::Android || platform == Utils::Platform::IOS) {
        // Measured where the bundles are written, which need not be the external storage.
        const auto* directory = Storage::FileStorage::GetDirectory();
        // The shift turns megabytes into bytes, the unit compared below: 3 MB becomes 3,145,728.
        const int64_t availableDiskSpace =
            directory == nullptr ? 0 : TesselEngine::SystemInfo::FreeDiskSpaceMB(directory->AssetBundles()) << 20;
        QuenLogger::Info("Download AssetBundle totalRequiredDiskSpace={0}, availableDiskSpace={1}", totalRequiredDiskSpace, availableDiskSpace);
        // Asks for a tenth more than the bundles need: 100,000,000 bytes required means at least
        // 110,000,000 free. Working in double allows the fractional factor.
        if (static_cast<double>(totalRequiredDiskSpace) * 1.1 > static_cast<double>(availableDiskSpace)) {
            QuenLogger::Info("Insufficient disk space to download AssetBundle, totalRequiredDiskSpace={0}, availableDiskSpace={1}",
                             totalRequiredDiskSpace, availableDiskSpace);
            Fail(context, LocalizedString::Get("remote_asset_bundle_check_insufficient_disk_space"));
            return;
        }
    }

    _totalDownloadDiskSpace = 0;
    for (const auto& task : _remoteAssetBundleDownloadTask) {
        // Sums the download size, a different field from the disk space required above. The lookup
        // can't throw, since a task was created only for a type found in this map.
        _totalDownloadDiskSpace += _remoteAssetBundleServerConfigs.at(task->BundleType()).FileSize;
    }
    // The chain pauses here. Nothing more happens until the listener's side calls
    // StartRemoteAssetBundleDownloadTask or Unload.
    _state = State::UserCheck;
    Report(context, State::UserCheck, 1,
           Format(LocalizedString::Get("remote_asset_bundle_download_request_size"), Utils::ConvertUtils::DiskSpace(_totalDownloadDiskSpace)));
}

void RemoteAssetBundleInitTask::StartRemoteAssetBundleDownloadTask(const Context& context) {
    StartRemoteAssetBundleDownloadTask(context, _currentDownloadIndex);
}

// The index must name an existing task, so with no tasks at all every index throws. The progress
// reported is the share of bundles already finished: index 1 of 4 gives 0.25.
void RemoteAssetBundleInitTask::StartRemoteAssetBundleDownloadTask(const Context& context, int32_t index) {
    const auto n = static_cast<int32_t>(_remoteAssetBundleDownloadTask.size());
    if (index < 0 || index >= n) throw ArgumentOutOfRangeException("index");
    _currentDownloadIndex = index;
    const std::weak_ptr<char> life = _life;
    _state = State::Downloading;
    Report(context, State::Downloading, static_cast<float>(index) / static_cast<float>(n), "");
    // An Unload during the report has cleared the task list, so the index below would reach into
    // an empty vector.
    if (life.expired()) return;
    auto& task = *_remoteAssetBundleDownloadTask[static_cast<size_t>(index)];
    const auto entry = _remoteAssetBundleServerConfigs.find(task.BundleType());
    // A null config makes the task throw its ArgumentException, so a bundle without a server entry
    // is not started.
    task.Start(context, entry == _remoteAssetBundleServerConfigs.end() ? nullptr : &entry->second);
}

// Translates one task's progress into progress of the whole run and moves the sequence on. It is
// called from inside the reporting task, so whatever it starts or destroys happens while that
// task's method is still on the stack.
void RemoteAssetBundleInitTask::OnRemoteAssetBundleDownloadStateChanged(const Context& context, int32_t bundleType,
                                                                        RemoteAssetBundleDownloadTask::State state, float progress) {
    using DownloadState = RemoteAssetBundleDownloadTask::State;
    QuenLogger::Info("OnRemoteAssetBundleDownloadStateChanged, bundleType={0}, state={1}, progress={2}", bundleType, StateName(state),
                     progress * 100);
    if (state != DownloadState::Downloading && state != DownloadState::Recompressing && state != DownloadState::Failure &&
        state != DownloadState::Success) {
        throw ArgumentOutOfRangeException("state");
    }
    // Tested after the argument, so an invalid state throws in any phase, while a valid one that
    // comes outside the download phase is dropped.
    if (_state != State::Downloading) return;

    const auto i = static_cast<float>(_currentDownloadIndex);
    const auto n = static_cast<float>(_remoteAssetBundleDownloadTask.size());
    // Each bundle owns 1/n of the bar, nine tenths for the download and one tenth for
    // recompression. With n = 4 and i = 1, a half-finished download gives 0.25 + 0.1125 = 0.3625,
    // and a half-finished recompression 0.25 + 0.225 + 0.0125 = 0.4875.
    switch (state) {
    case DownloadState::Downloading: Report(context, _state, i / n + 0.9f * progress / n, ""); return;
    case DownloadState::Recompressing: Report(context, _state, i / n + 0.9f / n + 0.1f * progress / n, ""); return;
    // The first failure ends the run; the bundles after it are not started.
    case DownloadState::Failure:
        Fail(context, Format(LocalizedString::Get("remote_asset_bundle_download_failure"), _currentDownloadIndex,
                             static_cast<int32_t>(_remoteAssetBundleDownloadTask.size())));
        return;
    default: break;
    }
    // With three tasks, success at index 0 or 1 starts the next one and success at index 2 falls
    // through to the end. Finished tasks stay in the vector until then, so the one now reporting
    // isn't destroyed under its own call.
    if (_currentDownloadIndex < static_cast<int32_t>(_remoteAssetBundleDownloadTask.size()) - 1) {
        StartRemoteAssetBundleDownloadTask(context, _currentDownloadIndex + 1);
        return;
    }
    // The finished task is the one reporting: it is destroyed here and touches nothing after.
    _remoteAssetBundleDownloadTask.clear();
    _state = State::Success;
    Report(context, State::Success, 1, "");
}

// The state has to be set before the report: if the listener calls Unload from inside it, a later
// assignment would overwrite the fresh None and block the next Start.
void RemoteAssetBundleInitTask::Fail(const Context& context, const std::string& msg) {
    _state = State::Failure;
    Report(context, State::Failure, 1, msg);
}

void RemoteAssetBundleInitTask::Report(const Context& context, State state, float progress, const std::string& errMsg) {
    _callback->OnRemoteAssetBundleInitStateChanged(context, state, progress, errMsg);
}

void RemoteAssetBundleInitTask::Unload() {
    // Replacing the mark expires the weak copies held by the pending list request and by calls
    // still on the stack. Destroying the tasks below does the same for their downloads and
    // routines. The callback and the services are kept for the next run.
    _life = std::make_shared<char>();
    _currentDownloadIndex = 0;
    _remoteAssetBundleInitConfigs.clear();
    _remoteAssetBundleServerConfigs.clear();
    _remoteAssetBundleDownloadTask.clear();
    _state = State::None;
    _totalDownloadDiskSpace = 0;
}

} // namespace QuenFramework::Asset
