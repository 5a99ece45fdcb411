/*
 * Runs bundle recompressions on worker threads and brings their outcome, along with queued asset
 * loads, to the main thread in the input-latch pass. A worker reads the input, decodes it if it is
 * compressed, validates it, checks the CRC if one is wanted and writes the output. It shares only
 * its Work block with the main thread: atomics carry progress, cancellation and the finished flag.
 * Pump polls those blocks, joins finished workers and completes their operations. The bundle, job
 * and request lists have no lock and belong to the main thread.
 */
#include "engine/Assets/AssetBundleSystem.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleCompression.h"
#include "engine/Assets/BundleFormat.h"
#include "engine/Engine.h"

#include <lzma.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace TesselEngine {

namespace {

// Decoding is most of the work; the last tenth is validation and the write.
constexpr float DecodeShare = 0.9f;

// The error_code overload reports a missing file instead of throwing, and the size is checked
// against the limit before a buffer of that size is allocated.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot read '" + path + "': " + code.message();
        return false;
    }
    if (size > BundleFormat::MaxBundleBytes) {
        error = "'" + path + "' is larger than a bundle may be (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<size_t>(size));
    // A file that shrank since its size was taken gives a short read and fails here. An empty file
    // passes with no bytes and is left for the caller to judge.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read '" + path + "'";
        return false;
    }
    return true;
}

} // namespace

const char* AssetBundleLoadResultName(AssetBundleLoadResult result) {
    switch (result) {
    case AssetBundleLoadResult::Success: return "Success";
    case AssetBundleLoadResult::Cancelled: return "Cancelled";
    case AssetBundleLoadResult::NotMatchingCrc: return "NotMatchingCrc";
    case AssetBundleLoadResult::NotValidAssetBundle: return "NotValidAssetBundle";
    case AssetBundleLoadResult::FailedRead: return "FailedRead";
    case AssetBundleLoadResult::FailedDecompression: return "FailedDecompression";
    case AssetBundleLoadResult::FailedWrite: return "FailedWrite";
    }
    return "Unknown";
}

AssetBundleSystem::AssetBundleSystem() {
    // The callback captures a raw this, so the destructor has to unsubscribe it.
    _pumpToken = Engine::Current().Builtin(BuiltinSystem::InputLatch).Subscribe([this] { Pump(); });
}

AssetBundleSystem::~AssetBundleSystem() {
    if (Engine::Exists()) Engine::Current().Builtin(BuiltinSystem::InputLatch).Unsubscribe(_pumpToken);
    // Every job is told to cancel before the first join, so the workers wind down side by side.
    // The flag is looked at only around decoding; a worker past that point runs to its end and the
    // join waits for it.
    for (auto& job : _jobs) job->work->cancel = true;
    for (auto& job : _jobs) {
        if (job->worker.Joinable()) job->worker.Join();
    }
}

AssetBundleSystem& AssetBundleSystem::Get() { return Engine::Current().Service<AssetBundleSystem>(); }

void AssetBundleSystem::AddLoaded(std::shared_ptr<AssetBundle> bundle) { _loaded.push_back(std::move(bundle)); }

void AssetBundleSystem::RemoveLoaded(const AssetBundle& bundle, bool keepObjects) {
    const auto it = std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& b) { return b.get() == &bundle; });
    if (it == _loaded.end()) return;
    // Retiring copies the pointer before the erase below, which could otherwise drop the last
    // reference to the bundle and its cached assets.
    if (keepObjects && (*it)->HasLoadedAssets()) _retired.push_back(*it);
    _loaded.erase(it);
}

size_t AssetBundleSystem::ReleaseUnusedAssets() {
    size_t released = 0;
    for (const auto& bundle : _loaded) released += bundle->ReleaseUnusedAssets();
    for (const auto& bundle : _retired) released += bundle->ReleaseUnusedAssets();
    // A retired bundle with nothing left to hold is gone for good.
    std::erase_if(_retired, [](const auto& bundle) { return !bundle->HasLoadedAssets(); });
    return released;
}

size_t AssetBundleSystem::LoadedAssetCount() const {
    size_t count = 0;
    for (const auto& bundle : _loaded) count += bundle->LoadedAssetCount();
    for (const auto& bundle : _retired) count += bundle->LoadedAssetCount();
    return count;
}

void AssetBundleSystem::StartRecompress(std::shared_ptr<AssetBundleRecompressOperation> operation, uint32_t expectedCRC) {
    auto job = std::make_unique<Job>();
    job->operation = std::move(operation);
    job->work = std::make_shared<Work>();
    auto work = job->work;
    // The lambda owns copies of both paths and a share of the Work block, so the worker never
    // touches the operation, whose plain fields change on the main thread.
    job->worker = NamedThread("AssetBundleRecompress",
                              [input = job->operation->inputPath(), output = job->operation->outputPath(), expectedCRC, work] {
                                  Recompress(input, output, expectedCRC, *work);
                              });
    _jobs.push_back(std::move(job));
}

void AssetBundleSystem::QueueRequest(std::shared_ptr<AssetBundleRequest> request) { _requests.push_back(std::move(request)); }

void AssetBundleSystem::Pump() {
    std::vector<std::unique_ptr<Job>> finished;
    for (auto it = _jobs.begin(); it != _jobs.end();) {
        Job& job = **it;
        // The acquire pairs with the release store in Recompress: once finished reads true, result
        // and text are complete although they are not atomic. Until then only progress is read,
        // scaled to the decoding share, so a half-read input (0.5) is reported as 0.45.
        if (!job.work->finished.load(std::memory_order_acquire)) {
            job.operation->Report(job.work->progress.load() * DecodeShare);
            ++it;
            continue;
        }
        job.worker.Join();
        finished.push_back(std::move(*it));
        it = _jobs.erase(it);
    }
    // Completion handlers may start new work; they run after the lists are settled.
    for (auto& job : finished) job->operation->Complete(job->work->result, std::move(job->work->text));

    // The list is moved out first because a completed handler may queue another request during the
    // loop; that one waits for the next pass. A request queued by a recompression handler above
    // still runs in this pass.
    auto requests = std::move(_requests);
    _requests.clear();
    for (auto& request : requests) request->Run();
}

void AssetBundleSystem::Recompress(const std::string& input, const std::string& output, uint32_t expectedCRC, Work& work) {
    // Every return below goes through finish. The flag must be stored last, since Pump reads
    // result and text as soon as it sees it.
    auto finish = [&work](AssetBundleLoadResult result, std::string text) {
        work.result = result;
        work.text = std::move(text);
        work.finished.store(true, std::memory_order_release);
    };
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(input, bytes, error)) return finish(AssetBundleLoadResult::FailedRead, "Failed to read bundle: " + error);

    bool compressed = false;
    if (!BundleFormat::ReadForm(bytes, compressed, error)) {
        return finish(AssetBundleLoadResult::NotValidAssetBundle, "'" + input + "' is not a valid bundle: " + error);
    }
    std::vector<uint8_t> runtime;
    if (compressed) {
        const bool ok = BundleCompression::Decompress(bytes, runtime, error, [&work](float p) { work.progress = p; }, &work.cancel);
        // Cancelling makes Decompress fail like any other error, so the flag itself tells the two
        // apart.
        if (!ok && work.cancel.load()) return finish(AssetBundleLoadResult::Cancelled, "Recompression of '" + input + "' was cancelled");
        if (!ok) return finish(AssetBundleLoadResult::FailedDecompression, "Failed to decompress '" + input + "': " + error);
        bytes.clear();
        bytes.shrink_to_fit();
    } else {
        runtime = std::move(bytes);
    }
    work.progress = 1;

    // Compressed and runtime input meet here. The table is not used further; parsing it rejects a
    // damaged bundle before the output path is touched.
    std::vector<BundleTableEntry> table;
    if (!BundleFormat::ParseRuntime(runtime, table, error)) {
        return finish(AssetBundleLoadResult::NotValidAssetBundle, "'" + input + "' holds no valid bundle: " + error);
    }
    if (expectedCRC != 0) {
        // The CRC covers the whole runtime form, header included, so one expected value fits both
        // forms of the input.
        const uint32_t crc = lzma_crc32(runtime.data(), runtime.size(), 0);
        if (crc != expectedCRC) {
            return finish(AssetBundleLoadResult::NotMatchingCrc, "CRC mismatch for '" + input + "': expected " +
                                                                     std::to_string(expectedCRC) + ", got " + std::to_string(crc));
        }
    }

    // Written beside the target and renamed over it, so an interrupted write never leaves a
    // truncated file under the name whose existence marks the bundle as ready.
    const std::string partial = output + ".partial";
    {
        // The inner scope closes the stream before the rename. The explicit flush brings out a
        // late write error, such as a full disk, before the target is replaced.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(runtime.data()), static_cast<std::streamsize>(runtime.size()));
        if (!out || !out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return finish(AssetBundleLoadResult::FailedWrite, "Failed to write '" + output + "'");
        }
    }
    std::error_code code;
    std::filesystem::rename(partial, output, code);
    if (code) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return finish(AssetBundleLoadResult::FailedWrite, "Failed to write '" + output + "': " + code.message());
    }
    finish(AssetBundleLoadResult::Success, "Success");
}

} // namespace TesselEngine
