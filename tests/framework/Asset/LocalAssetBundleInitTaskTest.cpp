// The local step through the repository: the shipped bundles are recompressed once per build,
// a later start of the same build finds them ready, a stale or damaged cache is rebuilt, and a
// shipped configuration that cannot be used fails the preparation.
#include "tests/framework/support/AssetTestSupport.h"
#include "support/LogCapture.h"

#include "engine/Resources/TextAsset.h"

using namespace QuenTest;
using QuenFramework::Asset::AssetBundleInitConfig;
using QuenFramework::Asset::AssetBundleSource;

namespace {

const std::vector<AssetBundleInitConfig> LocalOnly = {{FarmUI, AssetBundleSource::Local}};

// Prepare takes one repository through a whole local preparation, so a test can call it twice with
// the same cache folder and compare a first start with a later one.
class AssetLocalBundlesTest : public AssetRepositoryTest {
protected:
    // Runs one preparation to its end (no remote bundle listed, the server answers).
    void Prepare(AssetBundleRepository& repository, const std::string& cacheDir, ReportRecorder& recorder,
                 const std::vector<AssetBundleInitConfig>& configs = LocalOnly) {
        // Init reports its first state before it returns, so the old reports have to be cleared
        // before it. Clearing after Unload also drops whatever the unloading itself may have
        // reported.
        repository.Unload();
        recorder.reports.clear();
        repository.Init(*context, cacheDir, configs);
        // A fatal assertion in a helper leaves the helper and not the test that called it, which
        // is why the callers assert the final state themselves before they look at files.
        ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }));
    }
};

} // namespace

TEST_F(AssetLocalBundlesTest, ShippedBundlesAreRecompressedOncePerBuild) {
    // Locals are destroyed in reverse order: the recorder goes before the repository it is bound
    // to, and the repository goes before the server whose services it was given.
    PackedBundleServer server;
    AssetBundleRepository repository;
    repository.SetRemoteServices(server.Services());
    ReportRecorder recorder(repository);
    LogCapture log;
    const std::string cacheDir = AssetBundleDir();

    Prepare(repository, cacheDir, recorder);
    ASSERT_EQ(recorder.LastState(), RepositoryState::Success) << recorder.Last().msg;
    EXPECT_TRUE(log.Contains("The cached local_asset_bundles_config.json file not exists, directly recompress"));
    EXPECT_TRUE(log.Contains("Local AssetBundle recompress success, bundleType=1000001, bundleFileName=farm_ui"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(cacheDir) / "farm_ui"));
    // The cached copy sits beside the folder, with a byte-order mark and the shipped content.
    const std::string cached = ReadText(fs::path(cacheDir).parent_path() / "local_asset_bundles_config.json");
    EXPECT_EQ(cached.substr(0, 3), "\xEF\xBB\xBF");
    // The two files are compared as parsed JSON, because the cached copy may differ from the
    // shipped file in spacing and carries the mark that substr(3) removes.
    EXPECT_EQ(nlohmann::json::parse(cached.substr(3)), nlohmann::json::parse(ReadText(PackedStreamingAssets / "local_asset_bundles_config.json")));

    // What the splash sees: the checking text, progress texts, the local success, the remote
    // check (the list is fetched even though no remote bundle is listed), then Success.
    ASSERT_GE(recorder.reports.size(), 5u);
    EXPECT_EQ(recorder.reports.front().state, RepositoryState::LocalRecompressing);
    EXPECT_EQ(recorder.reports.front().msg, "Checking resources...");
    // How many progress reports arrive is not fixed, so the 0% text is searched for in the whole
    // run instead of at one index.
    bool sawProgressText = false;
    for (const auto& report : recorder.reports) sawProgressText |= report.msg == "Preparing resources (0%)";
    EXPECT_TRUE(sawProgressText);
    // Positions are counted from the end because the number of progress reports before them
    // varies. With five reports, index 2 is the local success, 3 the remote check and 4 the final
    // Success. The size assertion above also keeps the unsigned subtraction from wrapping round.
    const auto& localDone = recorder.reports[recorder.reports.size() - 3];
    EXPECT_EQ(localDone.state, RepositoryState::LocalRecompressing);
    EXPECT_EQ(localDone.msg, "Resources ready");
    EXPECT_EQ(recorder.reports[recorder.reports.size() - 2].msg, "");
    EXPECT_EQ(recorder.Last().progress, 1.0f);
    EXPECT_EQ(server.listRequests, 1);

    // The same build again: only the files are tested.
    log.Clear();
    // The write time is taken between the two runs. If it is unchanged afterwards, the second run
    // did not write the bundle again, which the log lines alone would not prove.
    const auto stamp = fs::last_write_time(fs::path(cacheDir) / "farm_ui");
    Prepare(repository, cacheDir, recorder);
    ASSERT_EQ(recorder.LastState(), RepositoryState::Success);
    EXPECT_TRUE(log.Contains("Local AssetBundle cache hit"));
    EXPECT_FALSE(log.Contains("Start recompress local AssetBundle"));
    EXPECT_EQ(fs::last_write_time(fs::path(cacheDir) / "farm_ui"), stamp);

    // Loading an asset shows that the recompressed file is a working bundle: its text has to match
    // the source file the bundle was packed from.
    repository.Load(FarmUI);
    const auto text = repository.Get(FarmUI)->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Text/test_text.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), ReadText(AssetSources / "Bundles/Farm/UI/Text/test_text.txt"));
}

TEST_F(AssetLocalBundlesTest, AStaleOrDamagedCacheIsEmptiedAndRebuilt) {
    // tamper gets the bundle folder. The cached configuration lies one level up, which is why
    // several cases write to parent_path().
    struct Case {
        const char* name;
        std::function<void(const fs::path& cacheDir)> tamper;
        std::string logLine;
    };
    const std::string shippedConfig = ReadText(PackedStreamingAssets / "local_asset_bundles_config.json");
    const Case cases[] = {
        {"another build stamp",
         [](const fs::path& dir) { WriteText(dir.parent_path() / "local_asset_bundles_config.json", R"({"compile_dt":1,"bundles":[]})"); },
         "The compile_dt in local_asset_bundles_config.json is different, delete the cached AssetBundle and decompress the new one"},
        {"cached config not json",
         [](const fs::path& dir) { WriteText(dir.parent_path() / "local_asset_bundles_config.json", "{not json"); },
         "The cached local_asset_bundles_config.json file exists, but cannot be deserialized, directly recompress and overwrite"},
        {"cached config names a path",
         [&](const fs::path& dir) {
             // Just the file name is altered, and compile_dt still equals the shipped one. The
             // rebuild therefore comes from the file-name rule making the whole copy unreadable,
             // not from a different build stamp.
             auto config = nlohmann::json::parse(shippedConfig);
             config["bundles"][0]["bundle_filename"] = "../farm_ui";
             WriteText(dir.parent_path() / "local_asset_bundles_config.json", config.dump());
         },
         "The cached local_asset_bundles_config.json file exists, but cannot be deserialized, directly recompress and overwrite"},
        {"cached bundle deleted", [](const fs::path& dir) { fs::remove(dir / "farm_ui"); },
         "Local AssetBundle cache file is missing, recompress all. Miss file path="},
    };
    PackedBundleServer server;
    AssetBundleRepository repository;
    repository.SetRemoteServices(server.Services());
    ReportRecorder recorder(repository);
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cached configuration is written beside asset_bundles, so each case needs a parent
        // folder of its own. The first case uses case0/asset_bundles and
        // case0/local_asset_bundles_config.json; with a common parent, the cases would find each
        // other's copies.
        const fs::path cacheDir = fs::path(engine->Settings().rootFolder) / ("case" + std::to_string(index++)) / "asset_bundles";
        // The first preparation builds a complete cache, which tamper then damages in one place,
        // so the second preparation has a single reason to rebuild.
        Prepare(repository, cacheDir.string(), recorder);
        ASSERT_EQ(recorder.LastState(), RepositoryState::Success);
        c.tamper(cacheDir);
        // A rebuild empties the whole folder, downloaded bundles included. This file stands for
        // one of them and has to be gone afterwards.
        WriteText(cacheDir / "farm_vegetable", "a downloaded bundle");   // shares the folder

        // The capture starts after the first preparation, because that run also logs a successful
        // recompression and could otherwise satisfy the checks below.
        LogCapture log;
        Prepare(repository, cacheDir.string(), recorder);
        ASSERT_EQ(recorder.LastState(), RepositoryState::Success);
        bool logged = false;
        // Comparing just the start of the line is needed for the missing-file message, which ends
        // in a path that differs between runs.
        for (const auto& line : log.Messages()) logged |= line.starts_with(c.logLine);
        EXPECT_TRUE(logged);
        EXPECT_TRUE(log.Contains("All local AssetBundle recompress success"));
        EXPECT_FALSE(fs::exists(cacheDir / "farm_vegetable"));
        EXPECT_TRUE(fs::is_regular_file(cacheDir / "farm_ui"));
        // From asset_bundles, the name "../farm_ui" leads to this path, so a file here would mean
        // that the name from the cached copy had been followed.
        EXPECT_FALSE(fs::exists(cacheDir.parent_path() / "farm_ui"));
    }
}

TEST_F(AssetLocalBundlesTest, AnUnusableShippedConfigurationFailsThePreparation) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& streaming)> ship;
        std::string logLine;
    };
    const std::string shippedConfig = ReadText(PackedStreamingAssets / "local_asset_bundles_config.json");
    // An empty file is reported like a missing one, as a failed read. Text that is present but
    // unusable is reported as a failed deserialization. In the last two cases the configuration is
    // good and the failure comes later, from the bundle itself.
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "Failed to read local_asset_bundles_config.json file in StreamingAssets directory"},
        {"empty", [](const fs::path& s) { WriteText(s / "local_asset_bundles_config.json", ""); },
         "Failed to read local_asset_bundles_config.json file in StreamingAssets directory"},
        {"not json", [](const fs::path& s) { WriteText(s / "local_asset_bundles_config.json", "[1,"); },
         "Deserializing local_asset_bundles_config.json file in StreamingAssets fails"},
        {"json null", [](const fs::path& s) { WriteText(s / "local_asset_bundles_config.json", "null"); },
         "Deserializing local_asset_bundles_config.json file in StreamingAssets fails"},
        {"a file name with a separator",
         [](const fs::path& s) { WriteText(s / "local_asset_bundles_config.json", R"({"compile_dt":5,"bundles":[{"bundle_type":1000001,"bundle_filename":"../../outside"}]})"); },
         "Deserializing local_asset_bundles_config.json file in StreamingAssets fails"},
        {"a damaged shipped bundle",
         [&](const fs::path& s) {
             WriteText(s / "local_asset_bundles_config.json", shippedConfig);
             WriteText(s / "AssetBundles" / "farm_ui", "TBUN but not really");
         },
         "Local AssetBundle recompress failure, bundleType=1000001, bundleFileName=farm_ui, errorMsg="},
        {"a shipped bundle missing",
         [&](const fs::path& s) { WriteText(s / "local_asset_bundles_config.json", shippedConfig); },
         "Local AssetBundle recompress failure, bundleType=1000001, bundleFileName=farm_ui, errorMsg="},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = DefaultSettings();
        // The process id keeps test processes running at the same time apart, and the index does
        // the same for the cases within one process.
        settings.streamingAssetsPath =
            (fs::temp_directory_path() / ("quen-streaming-" + std::to_string(::getpid()) + "-" + std::to_string(index++))).string();
        // Process ids are reused, so a folder from an earlier run may still exist. Its files would
        // spoil the cases that depend on something being absent.
        fs::remove_all(settings.streamingAssetsPath);
        fs::create_directories(settings.streamingAssetsPath);
        c.ship(settings.streamingAssetsPath);
        // The engine takes the streaming path from its settings, so it is started anew for each
        // case, after the files of that case are in place.
        StartEngine(settings);

        PackedBundleServer server;
        AssetBundleRepository repository;
        repository.SetRemoteServices(server.Services());
        ReportRecorder recorder(repository);
        LogCapture log;
        repository.Init(*context, AssetBundleDir(), LocalOnly);
        ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }));
        EXPECT_EQ(recorder.LastState(), RepositoryState::Failure);
        EXPECT_EQ(recorder.Last().msg, "Could not prepare resources");
        EXPECT_EQ(recorder.Last().progress, 0.0f);
        bool logged = false;
        for (const auto& line : log.Messages()) logged |= line.starts_with(c.logLine);
        EXPECT_TRUE(logged);
        // The local step runs first and its failure ends the preparation, so the server is never
        // asked for its list.
        EXPECT_EQ(server.listRequests, 0);
        // The cached copy stands for a completed recompression. If one were left after a failure,
        // its compile_dt would match the shipped one at the next start although bundles are
        // missing or damaged.
        EXPECT_FALSE(fs::exists(fs::path(AssetBundleDir()).parent_path() / "local_asset_bundles_config.json"));
        // After a failed preparation, Load throws instead of trying to open whatever is in the
        // folder.
        EXPECT_THROW(repository.Load(FarmUI), QuenFramework::InvalidOperationException);
        fs::remove_all(settings.streamingAssetsPath);
    }
}

TEST_F(AssetLocalBundlesTest, AnUnloadDuringRecompressionSilencesTheOldRunAndLeavesNoCachedCopy) {
    PackedBundleServer server;
    AssetBundleRepository repository;
    repository.SetRemoteServices(server.Services());
    ReportRecorder recorder(repository);
    repository.Init(*context, AssetBundleDir(), LocalOnly);
    // No frame has run since Init, so this state was reported from within Init itself, and the
    // Unload that follows comes before the preparation has ended.
    ASSERT_EQ(recorder.LastState(), RepositoryState::LocalRecompressing);
    repository.Unload();
    // Cleared after Unload, so that any report found later can only come from the run that was
    // abandoned.
    recorder.reports.clear();
    engine->RunFrames(120);   // the recompression finishes meanwhile, but its run is over
    EXPECT_TRUE(recorder.reports.empty());
    // Without a cached copy, the next preparation cannot take the abandoned run's output for a
    // finished cache. The log line checked at the end shows that it starts the recompression
    // again.
    EXPECT_FALSE(fs::exists(fs::path(AssetBundleDir()).parent_path() / "local_asset_bundles_config.json"));
    EXPECT_EQ(server.listRequests, 0);

    LogCapture log;
    repository.Init(*context, AssetBundleDir(), LocalOnly);
    ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }));
    EXPECT_EQ(recorder.LastState(), RepositoryState::Success);
    EXPECT_TRUE(log.Contains("Start recompress local AssetBundle"));
}

// Two preparations of the same folder follow each other with no frame between them, so the second
// starts while the work of the first may still be going on. It has to end in Success and not fail
// on a file the old run is still writing.
TEST_F(AssetLocalBundlesTest, APreparationRestartedDuringRecompressionWaitsForTheOldOne) {
    PackedBundleServer server;
    AssetBundleRepository repository;
    repository.SetRemoteServices(server.Services());
    ReportRecorder recorder(repository);
    // How far the first run gets before the second starts depends on thread timing, so one pass
    // could miss an overlap that another one hits.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // A new folder in each round means there is never a cached copy from the round before.
        // With one folder, later rounds could be cache hits and would not recompress anything.
        const std::string cacheDir = (fs::path(engine->Settings().rootFolder) / ("round" + std::to_string(round)) / "asset_bundles").string();
        repository.Init(*context, cacheDir, LocalOnly);
        repository.Unload();
        recorder.reports.clear();
        repository.Init(*context, cacheDir, LocalOnly);   // the same file is being written right now
        ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }));
        EXPECT_EQ(recorder.LastState(), RepositoryState::Success) << recorder.Last().msg;
        // Leaves the repository unloaded for the next round, which calls Init directly and not
        // through Prepare.
        repository.Unload();
    }
}
