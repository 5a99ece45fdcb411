/*
 * Fetches one compressed bundle, compares its MD5 with the expected one and unpacks it under its
 * final name. Control goes from Start through the download service to a completion lambda on a
 * worker thread, hops back to the main thread, and continues there as a coroutine run by the
 * context's behaviour. State and progress leave through a single callback, which may destroy the
 * task in the middle of a call. For that reason the asynchronous steps carry a weak copy of _life
 * and test it before they touch members.
 */
#include "framework/Asset/RemoteAssetBundleDownloadTask.h"

#include "engine/Assets/AssetBundle.h"
#include "framework/Asset/AssetBundleFileName.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Utils/CryptoUtils.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace QuenFramework::Asset {

using Log::QuenLogger;
namespace fs = std::filesystem;

namespace {

// Throws instead of returning an empty folder, which would turn the paths built from it into paths
// at the file system root.
std::string AssetBundleDir() {
    auto* directory = Storage::FileStorage::GetDirectory();
    if (directory == nullptr) throw InvalidOperationException("FileStorage is not initialized");
    return directory->AssetBundles();
}

std::string CheckedFileName(const std::string& bundleFileName) {
    if (!AssetBundleFileName::IsPlain(bundleFileName)) throw ArgumentException("Invalid AssetBundle file name", "bundleFileName");
    return bundleFileName;
}

// The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
// char can hold. "9AFB" becomes "9afb", so two digests match whatever their letter case.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The error_code overload reports a missing or locked file through code, which is ignored, so
// cleanup raises no file system exception on the worker thread or inside the coroutine.
void RemoveFile(const std::string& path) {
    std::error_code code;
    fs::remove(path, code);
}

} // namespace

// Only the callback's address is kept, so the listener has to outlive the task.
RemoteAssetBundleDownloadTask::RemoteAssetBundleDownloadTask(IRemoteAssetBundleDownloadCallback& callback, int32_t bundleType,
                                                             RemoteAssetBundleServices services)
    : _callback(&callback), _bundleType(bundleType), _services(std::move(services)) {}

std::string RemoteAssetBundleDownloadTask::BuildLzmaAssetBundlePath(const std::string& bundleFileName) {
    return AssetBundleDir() + "/" + CheckedFileName(bundleFileName) + ".lzma";
}

std::string RemoteAssetBundleDownloadTask::BuildUncompressedAssetBundlePath(const std::string& bundleFileName) {
    return AssetBundleDir() + "/" + CheckedFileName(bundleFileName);
}

// The thread and the config are tested before _started is set, so a call refused for either leaves
// the task startable.
void RemoteAssetBundleDownloadTask::Start(const Context& context, const AssetBundleServerConfig* serverConfig) {
    if (!MainThreadDispatcher::IsMainThread()) throw InvalidOperationException("MUST be called from MainThread");
    if (serverConfig == nullptr || serverConfig->BundleType != _bundleType) throw ArgumentException("serverConfig");
    if (_started) throw InvalidOperationException(Utils::Format("AssetBundlePreparePipeline has started, assetBundleType={0}", _bundleType));
    _started = true;
    // A copy, so the later steps don't depend on how long the caller's entry lives.
    _serverConfig = *serverConfig;
    // Expires together with the task, since _life is the owning pointer; the lambdas below hold
    // only this weak mark and so don't keep it alive.
    const std::weak_ptr<char> life = _life;

    const std::string fileName = _serverConfig.BundleFileName;
    const std::string lzmaPath = BuildLzmaAssetBundlePath(fileName);
    std::error_code code;
    // A failure to create the folder isn't thrown; the download is attempted all the same.
    fs::create_directories(AssetBundleDir(), code);

    QuenLogger::Info("Start download AssetBundle, bundleType={0}, bundleFileName={1}", _bundleType, fileName);
    _currentState = State::Downloading;
    // Here the failure is reported from inside Start, so the listener may already have destroyed
    // the task when Fail returns. Nothing may be touched after it.
    if (!_services.Download || !_services.BuildAssetBundleUrl) {
        QuenLogger::Info("AssetBundle download failure, bundleType={0}, bundleFileName={1}, errorMsg={2}", _bundleType, fileName,
                         "no HTTP service");
        Fail(context);
        return;
    }

    auto onProgress = [this, life, context](float progress) {
        if (life.expired()) return;
        Notify(context, State::Downloading, progress);
    };
    // Runs on the HTTP service's worker thread: it reads only what it captured, never `this`,
    // and hops to the main thread before the task is touched.
    auto onDownloaded = [this, life, context, bundleType = _bundleType, fileName, lzmaPath,
                         expectedMD5 = _serverConfig.BundleMD5](bool successful, const std::string& errMsg) {
        // Turns true only for a matching digest, so a failed transfer, an unreadable file and a
        // mismatch all end in Fail.
        bool verified = false;
        if (!successful) {
            QuenLogger::Info("AssetBundle download failure, bundleType={0}, bundleFileName={1}, errorMsg={2}", bundleType, fileName, errMsg);
            RemoveFile(lzmaPath);  // no partial download stays behind
        } else {
            std::string readFileMD5;
            try {
                readFileMD5 = Lower(Utils::CryptoUtils::GetFileMD5(lzmaPath));
            } catch (const std::exception& e) {
                QuenLogger::Info("AssetBundle download failure, bundleType={0}, bundleFileName={1}, errorMsg={2}", bundleType, fileName, e.what());
            }
            // An exception above leaves readFileMD5 empty. Without the first test an empty
            // expected digest would then count as a match.
            verified = !readFileMD5.empty() && readFileMD5 == Lower(expectedMD5);
            if (!verified && !readFileMD5.empty()) {
                QuenLogger::Info(Utils::Format("AssetBundle download completed, but the file MD5 is incorrect, bundleType={0}, ", bundleType) +
                                 "bundleFileName=" + fileName + ", bundleMD5=" + expectedMD5 + ", readFileMD5=" + readFileMD5);
            }
            if (!verified) RemoveFile(lzmaPath);
        }
        // Only the verdict crosses the threads. The mark is tested inside the posted lambda
        // because the task can be destroyed while the call is still waiting to run.
        MainThreadDispatcher::Run([this, life, context, verified] {
            if (life.expired()) return;
            if (verified) OnDownloadVerified(context, life);
            else Fail(context);
        });
    };
    _services.Download(_services.BuildAssetBundleUrl(fileName), lzmaPath, std::move(onProgress), std::move(onDownloaded));
}

// The routine needs a living behaviour to run on. A context that is gone, or one that gives back
// no valid coroutine, is reported as a failure, because nothing would ever drive the
// recompression.
void RemoteAssetBundleDownloadTask::OnDownloadVerified(const Context& context, const std::weak_ptr<char>& life) {
    TesselEngine::Behaviour* owner = context.Get();
    if (owner != nullptr && owner->StartCoroutine(RecompressRoutine(context, life)).IsValid()) return;
    // Starting the routine may already have notified the listener, so the task's existence is
    // tested before its members are read for the log.
    if (life.expired()) return;
    QuenLogger::Info("AssetBundle recompress failure, bundleType={0}, bundleFileName={1}, errorMsg={2}", _bundleType,
                     _serverConfig.BundleFileName, "the context is gone or inactive");
    Fail(context);
}

// Both parameters are taken by value: the coroutine frame lives across frames, long after
// references passed by the caller would dangle.
TesselEngine::Routine RemoteAssetBundleDownloadTask::RecompressRoutine(Context context, std::weak_ptr<char> life) {
    using TesselEngine::AssetBundle;
    // A notification may end the whole step and destroy this task: after each one `this` is
    // touched only while life says the task still exists.
    const int32_t bundleType = _bundleType;
    const std::string fileName = _serverConfig.BundleFileName;
    const std::string lzmaPath = BuildLzmaAssetBundlePath(fileName);
    QuenLogger::Info("Start recompress AssetBundle, bundleType={0}, bundleFileName={1}", bundleType, fileName);
    _currentState = State::Recompressing;
    auto operation = AssetBundle::RecompressAssetBundleAsync(lzmaPath, BuildUncompressedAssetBundlePath(fileName),
                                                             TesselEngine::BuildCompression::UncompressedRuntime, 0,
                                                             TesselEngine::ThreadPriority::High);
    // Each pass needs both life tests: the first covers a listener that ends the task during
    // Notify, the second a task destroyed while the routine was suspended. An operation that is
    // already done skips the loop.
    while (!operation->isDone()) {
        Notify(context, State::Recompressing, operation->progress());
        if (life.expired()) co_return;
        co_await TesselEngine::NextFrame();
        if (life.expired()) co_return;
    }
    if (!operation->success()) {
        QuenLogger::Info("AssetBundle recompress failure, bundleType={0}, bundleFileName={1}, errorMsg={2}", bundleType, fileName,
                         operation->humanReadableResult());
        Fail(context);
        co_return;
    }
    QuenLogger::Info("AssetBundle recompress success, bundleType={0}, bundleFileName={1}", bundleType, fileName);
    // The archive has served its purpose once the uncompressed file is complete, and keeping it
    // would only take up disk space.
    RemoveFile(lzmaPath);
    _currentState = State::Success;
    // Has to be the last step, because on success the listener may start the next task or destroy
    // this one.
    Notify(context, State::Success, 1);
}

// The state is set before the callback runs, so CurrentState already agrees with what is being
// reported. Callers return right after this, as the task may be gone.
void RemoteAssetBundleDownloadTask::Fail(const Context& context) {
    _currentState = State::Failure;
    Notify(context, State::Failure, 1);
}

void RemoteAssetBundleDownloadTask::Notify(const Context& context, State state, float progress) {
    _callback->OnRemoteAssetBundleDownloadStateChanged(context, _bundleType, state, progress);
}

} // namespace QuenFramework::Asset
