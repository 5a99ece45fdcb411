// The main job: the module loads as the host would load it, against our host peer on loopback,
// runs a short session on the engine in real time, unloads, and prints its life-cycle lines and
// a summary as it goes.
#include "comm/CommServices.h"
#include "engine/Engine.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/Clock.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Main.h"
#include "framework/Storage/FileStorage.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Scenario.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace QuenFramework;

struct Options {
    double seconds = 3.0;
    std::string outFolder = "demo-output";
    std::string scenario = QUEN_HOST_SCENARIO;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--seconds") options.seconds = std::atof(argv[i + 1]);
        else if (key == "--out") options.outFolder = argv[i + 1];
        else if (key == "--scenario") options.scenario = argv[i + 1];
    }
    return options;
}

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

// Frames at about 60 per second of wall time.
void RunRealTime(TesselEngine::Engine& engine, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(16667);
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto last = Clock::now();
    while (Clock::now() < end) {
        const auto now = Clock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + frame);
    }
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    std::filesystem::create_directories(options.outFolder);

    // The host app: it listens on loopback and passes its port in the launch intent.
    QuenTools::Host::HostPeer host;
    host.SetScenario(QuenTools::Host::Scenario::Load(options.scenario));
    int framesFromModule = 0;
    QuenTools::Host::HostPeer::Observer observer;
    observer.Connected = [](std::size_t n) { std::printf("  host  module connected (#%zu)\n", n); };
    observer.Disconnected = [](std::size_t n) { std::printf("  host  module disconnected (#%zu)\n", n); };
    observer.FrameReceived = [&framesFromModule](const QuenTools::Host::ReceivedFrame&) { ++framesFromModule; };
    host.SetObserver(observer);
    host.Start();
    std::printf("== host peer listening on 127.0.0.1:%u\n", static_cast<unsigned>(host.Port()));

    TesselEngine::LaunchSettings settings;
    settings.virtualClock = false;
    settings.rootFolder = std::filesystem::absolute(options.outFolder).string();
    settings.androidIntentIntExtras["ServerPort"] = host.Port();
    TesselEngine::Engine engine(settings);
    InstallCommServices();

    Log::QuenLogger::SubscribeLines([](Log::LogLevel level, const std::string& message) {
        std::printf("  %-5s %s\n", Log::LogLevelName(level), message.c_str());
        std::fflush(stdout);
    });

    std::printf("== module load\n");
    Main::Load();
    TesselEngine::SceneManager::LoadScene("SplashScene");  // the engine's first scene; the splash connects the bridge
    std::printf("== running %.1f s (state %s)\n", options.seconds, StateName(App::Current().State()));
    RunRealTime(engine, options.seconds);

    std::printf("== module unload\n");
    App::Current().Unload();
    RunRealTime(engine, 0.3);  // the engine's own unload reports the scene's end; the link's close reaches both sides

    std::printf("== summary\n");
    std::printf("  state: %s\n", StateName(App::Current().State()));
    std::printf("  frames the host received: %d\n", framesFromModule);
    const auto* storage = Storage::FileStorage::GetDirectory();
    if (storage != nullptr) {
        std::printf("  log folder: %s\n", storage->Log().c_str());
        for (const auto& entry : std::filesystem::directory_iterator(storage->Log())) {
            std::printf("    %s (%ju bytes)\n", entry.path().filename().c_str(), static_cast<uintmax_t>(entry.file_size()));
        }
    }
    return App::Current().State() == App::AppState::Unloaded ? 0 : 1;
}
