// The main job: the module loads as the host would load it, against our host peer and web peer
// on loopback (or a host and an HTTP server given on the command line), boots through the splash,
// the download question (which the demo answers by tapping Download) and the loading scene to
// the requested scene type, stays there a moment, and unloads. It prints the walk (the life-cycle
// lines, every screen it passes, the taps, popups and the peers' lines); the module's own log
// lines go to its log folder, and with --verbose to the console too; --shots saves each screen
// as a PNG. Exit status 0 after a clean unload, 1 when the boot failed.
#include "comm/CommServices.h"
#include "engine/Android/HostActivity.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Main.h"
#include "framework/Server.h"
#include "framework/Storage/FileStorage.h"
#include "farm/QuenGame/Farm/FarmScene.h"
#include "tools/demo/BallWalk.h"
#include "tools/demo/CharacterWalk.h"
#include "tools/demo/DemoOptions.h"
#include "tools/demo/RealTime.h"
#include "tools/demo/SceneRun.h"
#include "tools/demo/FarmWalk.h"
#include "tools/demo/FarmWatch.h"
#include "tools/demo/FarmWeb.h"
#include "tools/demo/ScreenShots.h"
#include "tools/demo/ScreenWatch.h"
#include "tools/demo/StandInScenes.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Scenario.h"
#include "tools/web_peer/AssetBundleServer.h"
#include "tools/web_peer/WebPeer.h"
#include "DemoPaths.h"
#include "PackedAssetsDirs.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace QuenFramework;
namespace fs = std::filesystem;
using QuenDemo::RunUntil;

constexpr double BootLimitSeconds = 60;  // the boot neither ended nor failed: something hangs
constexpr double FarmWalkLimitSeconds = 90;  // the farm walk-through's steps each wait for the host
constexpr int32_t FarmWalkFriend = 20001;    // a friend on the farm host's built-in farms

const char* StateName(App::AppState state) {
    switch (state) {
    case App::AppState::None: return "None";
    case App::AppState::Initializing: return "Initializing";
    case App::AppState::BridgeInitialized: return "BridgeInitialized";
    case App::AppState::AllInitialized: return "AllInitialized";
    case App::AppState::Unloading: return "Unloading";
    case App::AppState::Unloaded: return "Unloaded";
    }
    return "?";
}

// The host's script with its open-scene request asking for the chosen scene type.
QuenTools::Host::Scenario ForScene(QuenTools::Host::Scenario scenario, int sceneType) {
    for (auto& op : scenario.Init) {
        if (op.Name != "openScene") continue;
        auto data = nlohmann::json::parse(op.Text);
        data["scene_type"] = sceneType;
        op.Text = data.dump();
    }
    return scenario;
}


// The module writes its log files into the host's files folder; the chosen folder takes the
// place of that log folder.
void RouteLogFolder(const std::string& logDir) {
    const fs::path moduleLogs = fs::path(TesselEngine::Android::HostActivity::Instance().InternalDir()) / "logs" / "tessel";
    fs::create_directories(logDir);
    fs::create_directories(moduleLogs.parent_path());
    fs::remove_all(moduleLogs);
    fs::create_directory_symlink(fs::absolute(logDir), moduleLogs);
}


} // namespace

int main(int argc, char** argv) {
    if (QuenDemo::IsBallWalk(argc, argv)) return QuenDemo::RunBallWalk(argc, argv, {QUEN_REMOTE_ASSET_BUNDLES_DIR, QUEN_STREAMING_ASSETS_DIR, QUEN_CHARACTER_OUTFITS_DIR});
    if (QuenDemo::IsCharacterWalk(argc, argv)) return QuenDemo::RunCharacterWalk(argc, argv, {QUEN_REMOTE_ASSET_BUNDLES_DIR, QUEN_STREAMING_ASSETS_DIR, QUEN_CHARACTER_OUTFITS_DIR});
    std::string error;
    const auto parsed = QuenDemo::ParseOptions(argc, argv, QUEN_DEMO_HOST_SCENARIO, QUEN_DEMO_OUT_DIR, error);
    if (!parsed) {
        std::fprintf(stderr, "demo: %s\n%s", error.c_str(), QuenDemo::Usage);
        return 2;
    }
    const QuenDemo::DemoOptions& options = *parsed;
    fs::create_directories(options.outFolder);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // The host app: it listens on loopback and passes its port in the launch intent.
    std::unique_ptr<QuenTools::Host::HostPeer> host;
    int port = options.serverPort.value_or(0);
    if (!options.serverPort) {
        host = std::make_unique<QuenTools::Host::HostPeer>();
        host->SetScenario(ForScene(QuenTools::Host::Scenario::Load(options.scenario), options.sceneType));
        QuenTools::Host::HostPeer::Observer observer;
        observer.Connected = [](std::size_t n) { std::printf("  host  module connected (#%zu)\n", n); };
        observer.Disconnected = [](std::size_t n) { std::printf("  host  module disconnected (#%zu)\n", n); };
        host->SetObserver(observer);
        host->Start();
        port = host->Port();
        std::printf("== host peer listening on 127.0.0.1:%d, it asks for the %s scene\n", port, options.sceneName.c_str());
    } else {
        std::printf("== the host listens on 127.0.0.1:%d (it chooses the scene)\n", port);
    }

    // The maker's HTTP servers: the bundle list and the bundle files of this build.
    std::unique_ptr<QuenTools::Web::WebPeer> web;
    std::string webBase = options.webBase.value_or("");
    if (!options.webBase) {
        web = std::make_unique<QuenTools::Web::WebPeer>();
        QuenTools::Web::ServeAssetBundles(*web, QUEN_REMOTE_ASSET_BUNDLES_DIR);
        QuenDemo::AddFarmWebRoutes(*web, QUEN_DEMO_WEB_SCENARIO);
        web->Start();
        webBase = web->BaseUrl();
        std::printf("== web peer at %s serves the bundle list and the bundles of this build, and the farm's web service\n", webBase.c_str());
    } else {
        std::printf("== every HTTP endpoint at %s\n", webBase.c_str());
    }

    TesselEngine::LaunchSettings settings;
    settings.virtualClock = false;
    settings.rootFolder = fs::absolute(options.outFolder).string();
    settings.streamingAssetsPath = QUEN_STREAMING_ASSETS_DIR;
    settings.androidIntentIntExtras["ServerPort"] = port;
    TesselEngine::Engine engine(settings);
    InstallCommServices();
    QuenDemo::RegisterStandInScenes();
    QuenGame::Farm::FarmScene::Register();
    std::printf("  note  %s\n", QuenDemo::NotBuiltNote(options.sceneName).c_str());
    if (options.logDir) RouteLogFolder(*options.logDir);

    TesselEngine::Console::SetEcho(options.verbose);  // the engine console is the device's log, as the module's lines are
    // The subscription ends before main does, so nothing logged after it reaches this listener.
    struct EndLines {
        std::optional<TesselEngine::EventToken> token;
        ~EndLines() {
            if (token) Log::QuenLogger::UnsubscribeLines(*token);
        }
    } endLines;
    if (options.verbose) {
        endLines.token = Log::QuenLogger::SubscribeLines(
            [](Log::LogLevel level, const std::string& message) { std::printf("  %-5s %s\n", Log::LogLevelName(level), message.c_str()); });
    }
    std::optional<QuenDemo::ScreenShots> shots;
    if (options.shotsDir) shots.emplace(*options.shotsDir);

    std::printf("== module load\n");
    Main::Load();
    App::Current().Server()->SetSettings(QuenDemo::AllEndpointsAt(webBase));
    TesselEngine::SceneManager::LoadScene("SplashScene");  // the engine's first scene; the splash connects the bridge

    // Every screen the module shows, as it changes; the demo answers the download question and
    // leaves through the OK button of a failure.
    std::string shown;
    bool bootFailed = false;
    bool answered = false;
    QuenDemo::FarmWatch farm;
    QuenDemo::FarmWalk walk(FarmWalkFriend);
    const auto watch = [&] {
        farm.Frame();
        if (options.sceneType == 0) walk.Frame();
        const std::string now = QuenDemo::DescribeScreen();
        if (now != shown) std::printf("-- screen: %s\n", now.c_str());
        shown = now;
        if (shots) {
            if (const auto file = shots->Frame(); !file.empty()) std::printf("  shot  %s\n", file.filename().c_str());
        }
        if (QuenDemo::QuestionShown() && !answered) {
            answered = true;
            std::printf("== the user taps Download\n");
            QuenDemo::TapDownload();
        }
        if (!bootFailed && (QuenDemo::FailureShown() || QuenDemo::BootFailShown())) {
            bootFailed = true;
            std::printf("== the boot failed; the user taps OK\n");
            QuenDemo::TapFailureOk();
            QuenDemo::TapBootFailOk();
        }
    };
    const auto unloaded = [] { return App::Current().State() == App::AppState::Unloaded; };
    const bool booted = RunUntil(engine, BootLimitSeconds, [&] { return QuenDemo::InFeatureScene() || unloaded(); }, watch) && !unloaded();

    if (booted) {
        std::printf("== in the %s scene (state %s); %.1f s there\n", options.sceneName.c_str(), StateName(App::Current().State()),
                    options.seconds);
        if (options.sceneType == 0) (void)RunUntil(engine, FarmWalkLimitSeconds, [&] { return walk.Done() || unloaded(); }, watch);
        (void)RunUntil(engine, options.seconds, unloaded, watch);
        if (!unloaded()) {
            std::printf("== module unload\n");
            App::Current().Unload();
        }
    } else if (!unloaded()) {
        std::printf("== the boot did not end within %.0f s; module unload\n", BootLimitSeconds);
        App::Current().Unload();
    }
    const bool clean = RunUntil(engine, 10, unloaded, watch);
    RunUntil(engine, 0.3, [] { return false; }, [] {});  // the link's close reaches both sides

    std::printf("== summary\n");
    std::printf("  scene asked for: %s\n", options.sceneName.c_str());
    std::printf("  boot: %s\n", booted ? "reached the scene" : (bootFailed ? "failed (failure panel)" : "did not finish"));
    std::printf("  state: %s\n", StateName(App::Current().State()));
    if (const auto* storage = Storage::FileStorage::GetDirectory()) {
        std::printf("  bundles: %s\n", storage->AssetBundles().c_str());
        const fs::path logs = options.logDir ? fs::path(*options.logDir) : fs::path(storage->Log());
        std::printf("  log folder: %s\n", fs::absolute(logs).c_str());
        std::error_code code;
        // The file logger writes its last lines as the process ends, so sizes here would read low.
        for (const auto& entry : fs::directory_iterator(logs, code)) std::printf("    %s\n", entry.path().filename().c_str());
    }
    if (shots) std::printf("  screen pictures: %zu in %s\n", shots->Count(), fs::absolute(shots->Folder()).c_str());
    if (!clean) return 3;
    return booted ? 0 : 1;
}
