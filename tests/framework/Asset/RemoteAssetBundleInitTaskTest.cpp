// The remote step through the repository: the server's list, the missing bundles with their
// download size, the user's agreement, MD5-checked downloads and their recompression, the
// free-space test, and every failure ending in Failure with its display text.
#include "tests/framework/support/AssetTestSupport.h"
#include "support/LogCapture.h"

#include "engine/Resources/TextAsset.h"
#include "framework/Asset/RemoteAssetBundleDownloadTask.h"
#include "framework/Utils/ConvertUtils.h"

#include <algorithm>
#include <cctype>

using namespace QuenTest;
using QuenFramework::Asset::AssetBundleInitConfig;
using QuenFramework::Asset::AssetBundleSource;
using QuenFramework::Asset::RemoteAssetBundleDownloadTask;

namespace {

const std::vector<AssetBundleInitConfig> RemoteOnly = {{FarmVegetable, AssetBundleSource::Remote}};

// InitAndWait runs a preparation until it ends or asks the user, and DownloadAndWait then plays
// the user's agreement. The tests call them in that order and read the reports of the latest phase
// from the recorder.
class AssetRemoteBundlesTest : public AssetRepositoryTest {
protected:
    // The order of the members matters. The recorder's initializer uses the repository, so the
    // repository has to be declared before it, and the server comes first so that it is destroyed
    // last.
    struct Run {
        PackedBundleServer server;
        AssetBundleRepository repository;
        ReportRecorder recorder{repository};
        Run() { repository.SetRemoteServices(server.Services()); }
        // Downloads still running end before the repository they report to.
        ~Run() {
            // Release comes before join, because joining a download that is still held would wait
            // without end. Both happen in the destructor body, which runs while all the members
            // still exist.
            server.ReleaseDownloads();
            server.JoinDownloads();
        }
        // The recorder is bound to the repository in the same object, so a copied Run could have a
        // recorder listening to the wrong repository.
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
    };

    void InitAndWait(Run& run, const std::vector<AssetBundleInitConfig>& configs = RemoteOnly) {
        run.repository.Unload();
        run.recorder.reports.clear();
        run.repository.Init(*context, AssetBundleDir(), configs);
        // The wait also ends at UserCheck, when the preparation stops for the user's answer, so a
        // caller may find UserCheck, Success or Failure as the last state.
        ASSERT_TRUE(StepUntil([&] { return run.recorder.Ended(); }, &run.server));
    }
    void DownloadAndWait(Run& run) {
        // The UserCheck report of the preparation is still recorded here and could end the new
        // wait before the download has done anything, so it is cleared first.
        run.recorder.reports.clear();
        run.repository.StartRemoteAssetBundleDownloadTask(*context);
        ASSERT_TRUE(StepUntil([&] { return run.recorder.Ended(); }, &run.server));
    }

    // With an error code, iterating a folder that does not exist gives an empty list instead of an
    // exception, so tests can ask before anything was written. The names are sorted because the
    // order of a directory listing is unspecified.
    [[nodiscard]] static std::vector<std::string> BundleFolderFiles() {
        std::vector<std::string> names;
        std::error_code code;
        for (const auto& entry : fs::directory_iterator(AssetBundleDir(), code)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::string Upper(std::string text) {
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

TEST_F(AssetRemoteBundlesTest, MissingBundlesAreListedThenDownloadedOnceTheUserAgrees) {
    Run run;
    InitAndWait(run);
    const auto& entry = run.server.Entry(FarmVegetable);
    // A remote-only preparation with a missing bundle gives exactly three reports: the checking
    // text, an empty text and the question to the user.
    ASSERT_EQ(run.recorder.reports.size(), 3u);
    EXPECT_EQ(run.recorder.reports[0].state, RepositoryState::None);
    EXPECT_EQ(run.recorder.reports[0].msg, "Checking for updates...");
    EXPECT_EQ(run.recorder.reports[1].msg, "");
    EXPECT_EQ(run.recorder.Last().state, RepositoryState::UserCheck);
    // The size in the question is the FileSize from the server's list, since nothing has been
    // downloaded at this point.
    EXPECT_EQ(run.recorder.Last().msg, "Download " + QuenFramework::Utils::ConvertUtils::DiskSpace(entry.FileSize) + " of resources?");
    EXPECT_TRUE(run.server.downloadedUrls.empty());

    DownloadAndWait(run);
    ASSERT_EQ(run.recorder.LastState(), RepositoryState::Success) << run.recorder.Last().msg;
    EXPECT_EQ(run.recorder.Last().progress, 1.0f);
    EXPECT_EQ(run.server.downloadedUrls, (std::vector<std::string>{std::string(PackedBundleServer::UrlBase) + "farm_vegetable"}));
    // Progress may stay the same between two reports but must not fall, across the downloading,
    // the recompression and the final Success.
    float previous = 0;
    for (const auto& report : run.recorder.reports) {
        EXPECT_GE(report.progress, previous);
        previous = report.progress;
        if (report.state == RepositoryState::RemoteDownloading) {
            const std::string total = "/" + QuenFramework::Utils::ConvertUtils::DiskSpace(entry.FileSize);
            EXPECT_TRUE(report.msg.starts_with("Downloading ") && report.msg.ends_with(total)) << report.msg;
        }
    }
    EXPECT_EQ(BundleFolderFiles(), (std::vector<std::string>{"farm_vegetable"}));   // the .lzma is gone

    // The downloaded file had a different compression from the one kept in the folder, so reading
    // an asset back proves that the recompressed result is usable.
    run.repository.Load(FarmVegetable);
    const auto configs = run.repository.Get(FarmVegetable)->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/Crop/configs.xml");
    ASSERT_NE(configs, nullptr);
    EXPECT_EQ(configs->Text(), ReadText(AssetSources / "Bundles/Farm/Crop/configs.xml"));

    // The next preparation finds it present: no question, Success after the check.
    InitAndWait(run);
    EXPECT_EQ(run.recorder.LastState(), RepositoryState::Success);
    EXPECT_EQ(run.recorder.Last().msg, "");
    // The list of URLs grows over the whole life of the server, so a size of still one means that
    // the second preparation downloaded nothing.
    EXPECT_EQ(run.server.downloadedUrls.size(), 1u);
}

TEST_F(AssetRemoteBundlesTest, LocalThenRemoteRunsThroughTheRepositoryStates) {
    Run run;
    InitAndWait(run, {{FarmUI, AssetBundleSource::Local}, {FarmVegetable, AssetBundleSource::Remote}});
    std::vector<RepositoryState> states;
    // Neighbouring reports with the same state are folded into one entry, so the comparison does
    // not depend on the number of progress reports. Three reports LocalRecompressing,
    // LocalRecompressing, UserCheck become two entries.
    for (const auto& report : run.recorder.reports) {
        if (states.empty() || states.back() != report.state) states.push_back(report.state);
    }
    // There is no entry for the remote check. After a local step it keeps reporting
    // LocalRecompressing, while in a remote-only preparation the same check reports None.
    EXPECT_EQ(states, (std::vector<RepositoryState>{RepositoryState::LocalRecompressing, RepositoryState::UserCheck}));
    DownloadAndWait(run);
    states.clear();
    for (const auto& report : run.recorder.reports) {
        if (states.empty() || states.back() != report.state) states.push_back(report.state);
    }
    EXPECT_EQ(states, (std::vector<RepositoryState>{RepositoryState::RemoteDownloading, RepositoryState::Success}));
    run.repository.Load(FarmUI);
    run.repository.Load(FarmVegetable);
    EXPECT_EQ(TesselEngine::AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
    // Every shipped bundle was recompressed beside the downloaded one.
    std::vector<std::string> expected = {"farm_vegetable"};
    // The expected names come from the shipped configuration and not from the requested types:
    // FarmUI is the one local bundle asked for, but the local step recompresses all that are
    // shipped.
    const auto shipped = nlohmann::json::parse(ReadText(PackedStreamingAssets / "local_asset_bundles_config.json"));
    for (const auto& bundle : shipped["bundles"]) {
        expected.push_back(bundle["bundle_filename"].get<std::string>());
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(BundleFolderFiles(), expected);
}

TEST_F(AssetRemoteBundlesTest, DownloadedBundlesAreCheckedByMD5WithoutRegardToCase) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& md5)> served;
        bool accepted;
    };
    const Case cases[] = {
        {"the server's digest", [](const std::string& md5) { return md5; }, true},
        {"upper-case digest", [](const std::string& md5) { return Upper(md5); }, true},
        {"wrong digest", [](const std::string&) { return std::string("0123456789abcdef0123456789abcdef"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty bundle folder. Bundles left by an accepted case would count as
        // present in the next one, and the preparation would then not stop at UserCheck.
        StartEngine(DefaultSettings());
        Run run;
        run.server.AddCopy("farm_vegetable", 19, "pet");
        run.server.AddCopy("farm_vegetable", 21, "emoji");
        auto& entry = run.server.Entry(FarmVegetable);
        // Just the digest in the list changes, not the bytes served. The upper-case digest
        // therefore passes only if the comparison ignores case, and the wrong one fails although
        // the download itself succeeds.
        entry.BundleMD5 = c.served(entry.BundleMD5);
        LogCapture log;
        InitAndWait(run, {{FarmVegetable, AssetBundleSource::Remote}, {19, AssetBundleSource::Remote}, {21, AssetBundleSource::Remote}});
        ASSERT_EQ(run.recorder.LastState(), RepositoryState::UserCheck);
        DownloadAndWait(run);
        if (c.accepted) {
            EXPECT_EQ(run.recorder.LastState(), RepositoryState::Success) << run.recorder.Last().msg;
            EXPECT_EQ(BundleFolderFiles(), (std::vector<std::string>{"emoji", "farm_vegetable", "pet"}));
            continue;
        }
        EXPECT_EQ(run.recorder.LastState(), RepositoryState::Failure);
        // The figures are finished bundles and total bundles. The first of three is refused, so
        // none is finished and the text says 0/3.
        EXPECT_EQ(run.recorder.Last().msg, "Download failed (0/3)");
        EXPECT_TRUE(BundleFolderFiles().empty());   // the bad download is deleted, nothing recompressed
        bool logged = false;
        for (const auto& line : log.Messages()) {
            logged |= line.starts_with("AssetBundle download completed, but the file MD5 is incorrect, bundleType=18, bundleFileName=farm_vegetable");
        }
        EXPECT_TRUE(logged);
        EXPECT_EQ(run.server.downloadedUrls.size(), 1u);   // nothing after the failure
    }
}

TEST_F(AssetRemoteBundlesTest, AFailedDownloadLeavesNoFileBehind) {
    Run run;
    run.server.failDownloads = true;
    LogCapture log;
    InitAndWait(run);
    DownloadAndWait(run);
    EXPECT_EQ(run.recorder.LastState(), RepositoryState::Failure);
    EXPECT_EQ(run.recorder.Last().msg, "Download failed (0/1)");
    // The server's error text is passed on to the log, while the user sees just the count.
    EXPECT_TRUE(log.Contains("AssetBundle download failure, bundleType=18, bundleFileName=farm_vegetable, errorMsg=Connection reset"));
    EXPECT_TRUE(BundleFolderFiles().empty());
    // Nothing is retried: a second agreement starts nothing.
    run.recorder.reports.clear();
    run.repository.StartRemoteAssetBundleDownloadTask(*context);
    EXPECT_TRUE(run.recorder.reports.empty());
    // This is the URL of the failed attempt, which is recorded although nothing arrived. A second
    // entry would mean that the download had been started again.
    EXPECT_EQ(run.server.downloadedUrls.size(), 1u);
}

TEST_F(AssetRemoteBundlesTest, ABadBundleListFailsWithItsText) {
    struct Case {
        const char* name;
        std::function<void(PackedBundleServer&)> serve;
        std::string msg;
        std::string errorLine;
    };
    // A refused file name gives the user the same text as a type missing from the list. The two
    // can be told apart just in the log, by "refused" with the name and "not found" without it.
    const Case cases[] = {
        {"request failed", [](PackedBundleServer& s) { s.listError = "timeout"; }, "Could not connect, please check your network",
         "Get AssetBundle config list failure, errorMsg=timeout"},
        {"reply code", [](PackedBundleServer& s) { s.reply.code = 7; }, "Could not check resources (code 7)",
         "Get AssetBundle config list failure, code=7"},
        {"type not listed", [](PackedBundleServer& s) { s.reply.ConfigList.clear(); }, "Resource 18 is not available",
         "AssetBundle config not found, bundleType=18"},
        {"file name with a separator", [](PackedBundleServer& s) { s.Entry(FarmVegetable).BundleFileName = "../../escape"; },
         "Resource 18 is not available", "AssetBundle config refused, bundleType=18, bundleFileName=../../escape"},
        {"file name with a control character", [](PackedBundleServer& s) { s.Entry(FarmVegetable).BundleFileName = "farm\nvegetable"; },
         "Resource 18 is not available", "AssetBundle config refused, bundleType=18, bundleFileName=farm\nvegetable"},
        {"file name ..", [](PackedBundleServer& s) { s.Entry(FarmVegetable).BundleFileName = ".."; }, "Resource 18 is not available",
         "AssetBundle config refused, bundleType=18, bundleFileName=.."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run run;
        c.serve(run.server);
        LogCapture log;
        InitAndWait(run);
        EXPECT_EQ(run.recorder.LastState(), RepositoryState::Failure);
        EXPECT_EQ(run.recorder.Last().msg, c.msg);
        bool logged = false;
        // Level and complete text have to match here, not just the beginning, so the refused name
        // must appear in the log exactly as the server sent it, line break included.
        for (const auto& line : log.Lines()) logged |= line.level == QuenFramework::Log::LogLevel::Error && line.message == c.errorLine;
        EXPECT_TRUE(logged);
        EXPECT_TRUE(BundleFolderFiles().empty());
        // The cast discards the result on purpose: what counts is that Get throws after a failed
        // preparation instead of returning something.
        EXPECT_THROW((void)run.repository.Get(FarmVegetable), QuenFramework::InvalidOperationException);
    }
}

// The list is fetched even if no remote bundle is wanted, so a successful local step is not enough
// for Success: a start without network ends in Failure.
TEST_F(AssetRemoteBundlesTest, OnlyLocalBundlesStillFetchTheListAndFailWithoutNetwork) {
    Run run;
    run.server.listError = "no network";
    InitAndWait(run, {{FarmUI, AssetBundleSource::Local}});
    EXPECT_EQ(run.server.listRequests, 1);
    EXPECT_EQ(run.recorder.LastState(), RepositoryState::Failure);
    EXPECT_EQ(run.recorder.Last().msg, "Could not connect, please check your network");
}

TEST_F(AssetRemoteBundlesTest, TheDownloadNeedsTenPercentMoreThanTheRequiredSpace) {
    struct Case {
        const char* name;
        TesselEngine::RuntimePlatform platform;
        int64_t freeMB;
        bool asked;
    };
    // The required size is 1000 MB, and a tenth more makes 1100 MB. So 1090 MB is refused although
    // it exceeds the plain requirement, and exactly 1100 MB is enough. In the editor 1 MB passes,
    // because the space is not tested there.
    const Case cases[] = {
        {"1090 MB free", TesselEngine::RuntimePlatform::Android, 1090, false},
        {"1100 MB free", TesselEngine::RuntimePlatform::Android, 1100, true},
        {"iOS, 1090 MB free", TesselEngine::RuntimePlatform::IPhonePlayer, 1090, false},
        {"editor: not tested", TesselEngine::RuntimePlatform::Editor, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = DefaultSettings();
        settings.platform = c.platform;
        settings.freeDiskSpaceMB = c.freeMB;
        StartEngine(settings);
        Run run;
        run.server.Entry(FarmVegetable).RequiredDiskSpace = 1000ll << 20;
        LogCapture log;
        InitAndWait(run);
        if (c.asked) {
            EXPECT_EQ(run.recorder.LastState(), RepositoryState::UserCheck);
            continue;
        }
        EXPECT_EQ(run.recorder.LastState(), RepositoryState::Failure);
        EXPECT_EQ(run.recorder.Last().msg, "Not enough storage space to download resources");
        // The log gives the plain requirement without the extra tenth: 1000 << 20 is 1048576000.
        // The free space is converted to bytes in the same way, so 1090 MB becomes 1142947840.
        const std::string figures = "totalRequiredDiskSpace=1048576000, availableDiskSpace=" + std::to_string(c.freeMB << 20);
        EXPECT_TRUE(log.Contains("Insufficient disk space to download AssetBundle, " + figures));
        EXPECT_TRUE(run.server.downloadedUrls.empty());
    }
}

// Without a fixed device figure the free space is that of the storage the bundles are written
// to, whatever the external storage may hold.
TEST_F(AssetRemoteBundlesTest, FreeSpaceIsMeasuredWhereTheBundlesAreWritten) {
    // The bundle folder may not exist yet, and space() reports an error for a missing path. The
    // loop climbs to the nearest existing parent, where the folder would be created.
    fs::path existing = AssetBundleDir();
    while (!fs::exists(existing)) existing = existing.parent_path();
    const auto available = static_cast<int64_t>(fs::space(existing).available);
    struct Case {
        const char* name;
        int64_t required;
        RepositoryState outcome;
    };
    // Free space can change while the test runs, so the cases keep well away from the limit: twice
    // the free space is too much and one byte fits, even if other programs write to the disk
    // meanwhile.
    const Case cases[] = {
        {"twice the free space", available * 2, RepositoryState::Failure},
        {"one byte", 1, RepositoryState::UserCheck},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run run;
        run.server.Entry(FarmVegetable).RequiredDiskSpace = c.required;
        InitAndWait(run);
        EXPECT_EQ(run.recorder.LastState(), c.outcome) << run.recorder.Last().msg;
    }
}

TEST_F(AssetRemoteBundlesTest, TwoDownloadsShareTheProgressEqually) {
    Run run;
    run.server.AddCopy("farm_vegetable", 19, "pet");
    InitAndWait(run, {{FarmVegetable, AssetBundleSource::Remote}, {19, AssetBundleSource::Remote}});
    DownloadAndWait(run);
    ASSERT_EQ(run.recorder.LastState(), RepositoryState::Success);
    std::vector<float> progress;
    for (const auto& report : run.recorder.reports) progress.push_back(report.progress);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // With two bundles, each one covers half of the bar, so the first ends at 0.5 and the second
    // at 1.0. The marks 0.45 and 0.95 lie nine tenths of the way through each half: 0.5 * 0.9 =
    // 0.45, and 0.5 + 0.45 = 0.95.
    for (const float mark : {0.0f, 0.45f, 0.5f, 0.95f, 1.0f}) {
        SCOPED_TRACE(mark);
        // A small tolerance is used because values such as 0.45 have no exact float form and may
        // come out slightly different when calculated.
        EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [&](float p) { return std::abs(p - mark) < 1e-6f; }));
    }
}

TEST_F(AssetRemoteBundlesTest, TheDownloadTextShowsDoneAndTotalSizes) {
    Run run;
    run.server.Entry(FarmVegetable).FileSize = 10ll << 20;
    InitAndWait(run);
    ASSERT_EQ(run.recorder.Last().msg, "Download 10MB of resources?");
    run.recorder.reports.clear();
    // The handler is called directly, because a real download would not stop at a chosen progress.
    // The done size is worked out from progress and listed total, not from bytes received: 0.3 of
    // 10MB gives 3MB.
    run.repository.OnRemoteAssetBundleInitStateChanged(context, QuenFramework::Asset::RemoteAssetBundleInitTask::State::Downloading, 0.3f, "");
    ASSERT_EQ(run.recorder.reports.size(), 1u);
    EXPECT_EQ(run.recorder.Last().progress, 0.3f);
    EXPECT_EQ(run.recorder.Last().msg, "Downloading 3MB/10MB");
}

TEST_F(AssetRemoteBundlesTest, ASecondAgreementWhileDownloadingStartsNothing) {
    Run run;
    // Holding the download keeps the first one unfinished, so the second agreement is sure to meet
    // one that is still running.
    run.server.holdDownloads = true;
    InitAndWait(run);
    run.repository.StartRemoteAssetBundleDownloadTask(*context);
    EXPECT_NO_THROW(run.repository.StartRemoteAssetBundleDownloadTask(*context));
    run.server.ReleaseDownloads();
    // The reports were not cleared after the preparation, so waiting for Ended() could stop at the
    // old UserCheck report. The wait therefore asks for Success itself.
    ASSERT_TRUE(StepUntil([&] { return run.recorder.LastState() == RepositoryState::Success; }, &run.server));
    EXPECT_EQ(run.server.downloadedUrls.size(), 1u);
}

TEST_F(AssetRemoteBundlesTest, ADownloadThatEndsAfterUnloadIsIgnored) {
    Run run;
    run.server.holdDownloads = true;
    InitAndWait(run);
    run.repository.StartRemoteAssetBundleDownloadTask(*context);
    // The order matters: the repository is unloaded while the download is held, the reports are
    // cleared, and then the download may finish. After the join its thread is done, and the frames
    // that follow give any result it handed to the engine a chance to be processed.
    run.repository.Unload();
    run.recorder.reports.clear();
    run.server.ReleaseDownloads();
    run.server.JoinDownloads();
    engine->RunFrames(60);
    EXPECT_TRUE(run.recorder.reports.empty());
    // The late download is not recompressed either, so no finished bundle appears that the next
    // preparation would take as present.
    EXPECT_FALSE(fs::exists(RemoteAssetBundleDownloadTask::BuildUncompressedAssetBundlePath("farm_vegetable")));

    // A new preparation downloads it again and ends normally.
    InitAndWait(run);
    ASSERT_EQ(run.recorder.LastState(), RepositoryState::UserCheck);
    DownloadAndWait(run);
    EXPECT_EQ(run.recorder.LastState(), RepositoryState::Success);
}

TEST_F(AssetRemoteBundlesTest, BundlePathsTakeOnlyPlainFileNames) {
    EXPECT_EQ(RemoteAssetBundleDownloadTask::BuildLzmaAssetBundlePath("farm_vegetable"), AssetBundleDir() + "/farm_vegetable.lzma");
    EXPECT_EQ(RemoteAssetBundleDownloadTask::BuildUncompressedAssetBundlePath("farm_vegetable"), AssetBundleDir() + "/farm_vegetable");
    // Both path builders apply the plain-name rule themselves and throw, so a name from the server
    // cannot lead out of the bundle folder even if a caller has not checked it. The backslash is
    // refused on every platform, and the tab counts as a control character.
    for (const char* name : {"", ".", "..", "a/b", "..\\b", "/abs", "a\tb"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)RemoteAssetBundleDownloadTask::BuildUncompressedAssetBundlePath(name), QuenFramework::ArgumentException);
        EXPECT_THROW((void)RemoteAssetBundleDownloadTask::BuildLzmaAssetBundlePath(name), QuenFramework::ArgumentException);
    }
}
