// The module in one process against the host peer and the web peer over loopback, as the host app
// runs it: the splash connects, the host's five init operations, the open-scene request, the
// scene's bundles (shipped ones recompressed once per build, missing remote ones listed, the
// download question answered with a tap, MD5-checked downloads), the loading scene and the target
// scene; then unload, teardown and a second load that keeps the core services. Also the link
// closed by the host, a connection that never comes up, a link that teardown ends before the next load,
// a bundle whose MD5 is wrong, and the splash's rough edges.
#include "tests/e2e/support/E2eSupport.h"

#include "comm/BridgeProxy.h"
#include "comm/Scenes/Loading/EscapedText.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/Format.h"
#include "PackedAssetsDirs.h"

#include <atomic>
#include <future>

using namespace QuenE2e;

namespace {

// The farm's remote bundles in the order its preloader lists them.
const std::vector<std::string> FarmRemoteFiles = {"farm_scene", "pet_svga", "farm_vegetable", "farm_pet"};

} // namespace

TEST_F(ModuleBoot, BootsThroughSplashDownloadAndLoadingSceneUnloadsAndLoadsAgain) {
    LoadModule();
    auto* bus = App::Current().EventBus();
    auto* bridge = App::Current().BridgeProxy();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(bridge, nullptr);
    ASSERT_TRUE(StepUntil(QuestionShown)) << "no download question";

    // First start of this build: every shipped bundle recompressed, then the server's list.
    EXPECT_GE(IndexOf("The cached local_asset_bundles_config.json file not exists, directly recompress"), 0);
    EXPECT_GE(IndexOf("All local AssetBundle recompress success"), 0);
    EXPECT_TRUE(web.WaitForRequest([](const auto& r) { return r.Path == Web::AssetBundleListPath; }, Guard));
    EXPECT_NE(App::Current().State(), App::AppState::AllInitialized);
    int64_t total = 0;
    const auto list = Web::ReadAssetBundleList(QUEN_REMOTE_ASSET_BUNDLES_DIR);
    for (const auto& entry : list["list"]) {
        const auto name = entry["bundle_filename"].get<std::string>();
        if (std::find(FarmRemoteFiles.begin(), FarmRemoteFiles.end(), name) != FarmRemoteFiles.end()) total += entry["file_size"].get<int64_t>();
    }
    const std::string question = Utils::Format(LocalizedString::Get("remote_asset_bundle_download_request_size"), Utils::ConvertUtils::DiskSpace(total));
    EXPECT_EQ(Screen()->AccidentText()->text(), QuenGame::ResolveEscapes(question));
    EXPECT_TRUE(BundleRequests().empty()) << "nothing downloads before the user agrees";

    // A double tap: the second lands after the question is gone and starts nothing.
    ClickDownload();
    engine->Step(0.02);
    Tap(DownloadButtonPoint());
    ASSERT_TRUE(StepUntil(InTarget)) << "the target scene never opened";

    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);
    EXPECT_EQ(host.ConnectionCount(), 1u);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoadingScene", "E2eScene"}));
    std::vector<std::string> expectedRequests;
    for (const auto& name : FarmRemoteFiles) expectedRequests.push_back(std::string(Web::AssetBundleFilePrefix) + "/" + name);
    EXPECT_EQ(BundleRequests(), expectedRequests) << "each missing bundle downloaded once, in order";
    for (const auto& name : FarmRemoteFiles) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(BundleFolder() / name));
        EXPECT_FALSE(std::filesystem::exists(BundleFolder() / (name + ".lzma")));
    }
    // The splash's outcomes, in order, and the managers' data step between them.
    const long initDone = IndexOf("Splash LoadAssetStateChanged state=InitDone");
    const long managerData = IndexOf("GlobalManagerCenter.InitManagerData");
    const long success = IndexOf("Splash LoadAssetStateChanged state=Success");
    ASSERT_GE(initDone, 0);
    EXPECT_LT(managerData, initDone);
    EXPECT_GT(managerData, IndexOf("GlobalManagerCenter.CreateManagers"));
    EXPECT_GT(success, initDone);
    const auto created = Matching("GlobalManagerCenter.CreateManagers -> ");
    const auto initialised = Matching("GlobalManagerCenter.InitManagerData -> ");
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(initialised.size(), created.size()) << "every global manager's OnInitData";
    EXPECT_GE(IndexOf("Start Load E2eScene"), 0);

    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    ASSERT_TRUE(StepUntilLinkEnded());
    // Teardown: managers destroyed first, then the core services stopped.
    const long unloaded = IndexOf("Main.Unloaded");
    const long destroyed = IndexOfFirst("GlobalManagerCenter.ClearManagerData -> ");
    const long stopped = IndexOf("App.Stop");
    ASSERT_GE(unloaded, 0);
    ASSERT_GE(destroyed, 0) << "no manager torn down";
    EXPECT_GT(destroyed, unloaded);
    EXPECT_GT(stopped, destroyed);
    EXPECT_EQ(Matching("GlobalManagerCenter.ClearManagerData -> ").size(), created.size()) << "every manager torn down";

    // The host opens the module again in the same process: the bundles are there, so no
    // recompression, no question, no download.
    scenes.clear();
    const size_t createdBefore = Matching("GlobalManagerCenter.CreateManagers -> ").size();
    const size_t coreBefore = Matching("App.Initialize").size();
    LoadModule();
    EXPECT_EQ(App::Current().EventBus(), bus) << "core services are kept across loads";
    EXPECT_EQ(App::Current().BridgeProxy(), bridge);
    ASSERT_TRUE(StepUntil([] { return InTarget() || QuestionShown(); }));
    ASSERT_TRUE(InTarget()) << "the second load asked again";
    EXPECT_EQ(host.ConnectionCount(), 2u);
    EXPECT_EQ(Matching("GlobalManagerCenter.CreateManagers -> ").size(), 2 * createdBefore) << "managers rebuilt";
    EXPECT_EQ(Matching("App.Initialize").size(), coreBefore) << "the core services are not made again";
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoadingScene", "E2eScene"}));
    EXPECT_EQ(Matching("Start recompress local AssetBundle").size(), 1u) << "recompressed once per build";
    EXPECT_EQ(Matching("Local AssetBundle cache hit").size(), 1u);
    EXPECT_EQ(BundleRequests().size(), FarmRemoteFiles.size());
}

// A bundle that does not match the server's MD5 ends the boot on the failure panel; nothing of it
// stays in the bundle folder, and the panel's button leaves the module.
TEST_F(ModuleBoot, AWrongMD5FromTheServerFailsTheBootAndKeepsNothing) {
    auto list = Web::ReadAssetBundleList(QUEN_REMOTE_ASSET_BUNDLES_DIR);
    for (auto& entry : list["list"]) {
        if (entry["bundle_filename"] == "farm_vegetable") entry["bundle_md5"] = std::string(32, '0');
    }
    ServeBundles(list);
    LoadModule();
    ASSERT_TRUE(StepUntil(QuestionShown));
    ClickDownload();
    ASSERT_TRUE(StepUntil(FailureShown)) << "no failure panel";

    const std::string failure = Utils::Format(LocalizedString::Get("remote_asset_bundle_download_failure"), 2, 4);
    EXPECT_EQ(Screen()->AccidentText()->text(), failure);
    EXPECT_NE(App::Current().State(), App::AppState::AllInitialized);
    EXPECT_FALSE(TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded());
    EXPECT_GE(IndexOf("Splash LoadAssetStateChanged state=Failure"), 0);
    EXPECT_FALSE(std::filesystem::exists(BundleFolder() / "farm_vegetable"));
    EXPECT_FALSE(std::filesystem::exists(BundleFolder() / "farm_vegetable.lzma"));
    EXPECT_TRUE(std::filesystem::is_regular_file(BundleFolder() / "pet_svga")) << "bundles before the bad one stay";
    EXPECT_FALSE(std::filesystem::exists(BundleFolder() / "farm_pet")) << "nothing after the bad one is fetched";

    Tap(CenterOf(*Screen()->okButton()));
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_GE(IndexOf("App.Unload AccidentPanelView"), 0);
}

TEST_F(ModuleBoot, HostClosingTheLinkUnloadsTheModule) {
    LoadModule();
    ASSERT_TRUE(BootToTarget());
    host.Close();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; })) << "the dropped link left the module loaded";
    EXPECT_EQ(SceneControllerManager::Get<E2eSceneController>(), nullptr);
}

// Teardown returns only once the link's threads have handled its close: the link is down before
// the host can open the module again, so the next load connects at once, nothing of the first
// link ends it, and the close of its own link still does.
TEST_F(ModuleBoot, TeardownEndsTheLinkSoTheNextLoadConnectsAtOnce) {
    LoadModule();
    ASSERT_TRUE(BootToTarget());
    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_EQ(App::Current().BridgeProxy()->Status(), Bridge::BridgeStatus::Disconnected) << "teardown returned with the link up";
    EXPECT_GE(IndexOf("OnHostDisconnected, remote=127.0.0.1:" + std::to_string(host.Port())), 0);
    ASSERT_TRUE(host.WaitForDisconnection(Guard));

    LoadModule();
    ASSERT_TRUE(BootToTarget()) << "the second load never connected";
    EXPECT_EQ(IndexOf("BridgeProxy.Connect waits for the close of an earlier load's link"), -1);
    EXPECT_EQ(host.ConnectionCount(), 2u);
    engine->RunFrames(10);
    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);

    host.Close();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; })) << "its own link's close must still unload";
}

TEST_F(ModuleBoot, FailedConnectShowsTheBootFailurePanelWhoseButtonUnloads) {
    host.Stop();  // nothing listens on the port the host passed
    LoadModule();
    ASSERT_TRUE(StepUntil(BootFailShown)) << "no boot-failure panel";
    EXPECT_NE(App::Current().State(), App::AppState::AllInitialized);
    EXPECT_FALSE(TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded());

    TesselEngine::InputScript::Tap({540, 710});  // the panel's OK button
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_GE(IndexOf("App Unload Boot Fail"), 0);
}
