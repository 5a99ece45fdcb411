// What the asset-bundle repository tests share: an engine with the module loaded whose
// streaming assets are the build's packed ones, a context object for the frame routines, the
// repository's reports as they came, and the HTTP side of the remote step played from the
// build's packed remote folder (its real list and bundle files; downloads complete on a worker
// thread, as the HTTP service completes them).
#pragma once

#include "tests/framework/support/LoadedModule.h"

#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Asset/AssetBundleRepository.h"
#include "framework/EventBus.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Storage/FileStorage.h"
#include "support/Wait.h"
#include "PackedAssetsDirs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QuenTest {

namespace fs = std::filesystem;
using QuenFramework::Asset::AssetBundleRepository;
using RepositoryState = QuenFramework::Asset::AssetBundleRepository::State;

inline const fs::path PackedStreamingAssets = QUEN_STREAMING_ASSETS_DIR;
inline const fs::path PackedRemoteBundles = QUEN_REMOTE_ASSET_BUNDLES_DIR;
inline const fs::path AssetSources = QUEN_ASSETS_DIR;

inline constexpr int32_t FarmUI = 1000001;        // the packed local bundle "farm_ui"
inline constexpr int32_t FarmVegetable = 18;      // the packed remote bundle "farm_vegetable"

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ContextBehaviour final : public TesselEngine::Behaviour {};

// The repository's InitStateChangedEvent, recorded.
struct RepositoryReport {
    RepositoryState state;
    float progress;
    std::string msg;
};

class ReportRecorder {
public:
    explicit ReportRecorder(AssetBundleRepository& repository) : _repository(repository) {
        _token = repository.InitStateChangedEvent().Subscribe(
            [this](RepositoryState state, float progress, const std::string& msg) { reports.push_back({state, progress, msg}); });
    }
    ~ReportRecorder() { _repository.InitStateChangedEvent().Unsubscribe(_token); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    [[nodiscard]] RepositoryState LastState() const { return reports.empty() ? RepositoryState::None : reports.back().state; }
    [[nodiscard]] const RepositoryReport& Last() const { return reports.back(); }
    [[nodiscard]] bool Ended() const {
        return !reports.empty() && (LastState() == RepositoryState::Success || LastState() == RepositoryState::Failure ||
                                    LastState() == RepositoryState::UserCheck);
    }

    std::vector<RepositoryReport> reports;

private:
    AssetBundleRepository& _repository;
    TesselEngine::EventToken _token;
};

// The bundle list and download server, answering from the packed remote folder.
class PackedBundleServer {
public:
    static constexpr const char* UrlBase = "https://cdn.test/assetbundle/1/";

    PackedBundleServer() {
        const auto json = nlohmann::json::parse(ReadText(PackedRemoteBundles / "asset_bundle_cfg.json"));
        reply.code = json.at("code").get<int32_t>();
        for (const auto& entry : json.at("list")) {
            QuenFramework::Asset::AssetBundleServerConfig config;
            config.BundleID = entry.at("bundle_id").get<int32_t>();
            config.BundleType = entry.at("bundle_type").get<int32_t>();
            config.BundleFileName = entry.at("bundle_filename").get<std::string>();
            config.BundleMD5 = entry.at("bundle_md5").get<std::string>();
            config.RequiredDiskSpace = entry.at("required_disk_space").get<int64_t>();
            config.FileSize = entry.at("file_size").get<int64_t>();
            files[config.BundleFileName] = PackedRemoteBundles / config.BundleFileName;
            reply.ConfigList.push_back(config);
        }
    }
    ~PackedBundleServer() {
        ReleaseDownloads();
        JoinDownloads();
    }
    PackedBundleServer(const PackedBundleServer&) = delete;
    PackedBundleServer& operator=(const PackedBundleServer&) = delete;

    // Lists one more bundle served from the same file as an already listed one.
    void AddCopy(const std::string& of, int32_t bundleType, const std::string& fileName) {
        for (auto config : reply.ConfigList) {
            if (config.BundleFileName != of) continue;
            config.BundleType = bundleType;
            config.BundleFileName = fileName;
            files[fileName] = files.at(of);
            reply.ConfigList.push_back(config);
            return;
        }
    }
    QuenFramework::Asset::AssetBundleServerConfig& Entry(int32_t bundleType) {
        for (auto& config : reply.ConfigList) {
            if (config.BundleType == bundleType) return config;
        }
        throw std::out_of_range("no such entry");
    }

    [[nodiscard]] QuenFramework::Asset::RemoteAssetBundleServices Services() {
        QuenFramework::Asset::RemoteAssetBundleServices services;
        services.GetAssetBundleServerConfigs = [this](auto callback) {
            ++listRequests;
            if (!listError.empty()) callback(false, {}, listError);
            else callback(true, reply, "");
        };
        services.BuildAssetBundleUrl = [](const std::string& name) { return std::string(UrlBase) + name; };
        services.Download = [this](const std::string& url, const std::string& savePath, auto progress, auto completed) {
            downloadedUrls.push_back(url);
            const std::string name = url.substr(std::string(UrlBase).size());
            const auto file = files.find(name);
            const bool found = file != files.end();
            const fs::path source = found ? file->second : fs::path();
            progress(0.5f);
            progress(1.0f);
            auto finish = [this, source, savePath, found, completed] {
                if (!found || failDownloads) {
                    WriteText(savePath, "partial");   // what a broken transfer leaves behind
                    completed(false, found ? "Connection reset" : "404 Not Found");
                    return;
                }
                std::error_code code;
                fs::copy_file(source, savePath, fs::copy_options::overwrite_existing, code);
                completed(!code, code.message());
            };
            std::lock_guard lock(_mutex);
            if (holdDownloads) _held.push_back(std::move(finish));
            else _workers.emplace_back(std::move(finish));
        };
        return services;
    }

    // Completes the downloads held back so far, each on its own worker thread.
    void ReleaseDownloads() {
        std::lock_guard lock(_mutex);
        holdDownloads = false;
        for (auto& finish : _held) _workers.emplace_back(std::move(finish));
        _held.clear();
    }
    // Waits for the worker threads started so far.
    void JoinDownloads() {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(_mutex);
            workers.swap(_workers);
        }
        for (auto& worker : workers) worker.join();
    }

    QuenFramework::Asset::AssetBundleServerConfigList reply;
    std::map<std::string, fs::path> files;
    std::string listError;          // set: the list request fails with it
    bool failDownloads = false;
    bool holdDownloads = false;
    int listRequests = 0;
    std::vector<std::string> downloadedUrls;

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _held;
    std::vector<std::thread> _workers;
};

// A fresh engine per test (settings of the test's choosing) with the module loaded, this
// engine's storage folders, and a live context object.
class AssetRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { StartEngine(DefaultSettings()); }
    void TearDown() override { StopEngine(); }

    [[nodiscard]] static TesselEngine::LaunchSettings DefaultSettings() {
        TesselEngine::LaunchSettings settings;
        settings.streamingAssetsPath = PackedStreamingAssets.string();
        return settings;
    }

    void StartEngine(TesselEngine::LaunchSettings settings) {
        StopEngine();
        engine = std::make_unique<TesselEngine::Engine>(std::move(settings));
        LoadModule();
        QuenFramework::Storage::FileStorage::Init();
        context = TesselEngine::GameObject::Create("AssetContext")->AddComponent<ContextBehaviour>();
    }
    void StopEngine() {
        if (!engine) return;
        QuenFramework::PlayerLoopHooker::Unload();
        QuenFramework::App::Current().EventBus()->UnregisterAll();
        context = nullptr;
        engine.reset();
    }

    [[nodiscard]] static std::string AssetBundleDir() { return QuenFramework::Storage::FileStorage::GetDirectory()->AssetBundles(); }

    // Steps frames (joining finished downloads first) until done answers true; false when it
    // never did within a generous number of frames.
    bool StepUntil(const std::function<bool()>& done, PackedBundleServer* server = nullptr) {
        return QuenTest::StepUntil(*engine, [&] {
            if (server != nullptr) server->JoinDownloads();
            return done();
        });
    }

    std::unique_ptr<TesselEngine::Engine> engine;
    ContextBehaviour* context = nullptr;
};

} // namespace QuenTest
