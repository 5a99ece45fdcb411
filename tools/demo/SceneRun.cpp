/*
 * Carries a demo run from its command line to the module's unload. The options give the scenario
 * and output folders, LoadModule points the app at one web origin and loads the first scene, and a
 * WalkWatch called after each frame reports what the screen shows. UnloadModule keeps that same
 * watch running while the app shuts down.
 */
#include "tools/demo/SceneRun.h"

#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Main.h"
#include "tools/demo/RealTime.h"
#include "tools/demo/ScreenWatch.h"
#include "DemoPaths.h"

#include <cstdio>
#include <filesystem>
#include <functional>

namespace QuenDemo {

using QuenFramework::App;

QuenFramework::ServerSettings AllEndpointsAt(const std::string& origin) {
    QuenFramework::ServerSettings settings;
    for (auto* origins : {&settings.ws, &settings.wds, &settings.wdsCdn, &settings.cdn, &settings.uws, &settings.uwds, &settings.uwus,
                          &settings.uwdsCdn, &settings.client, &settings.log}) {
        *origins = {origin, origin};
    }
    return settings;
}

// Stops one short of the end, so a trailing "--scene" without a value matches nothing.
bool AsksForScene(int argc, char** argv, const std::string& scene) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--scene" && argv[i + 1] == scene) return true;
    }
    return false;
}

std::optional<DemoOptions> WalkOptions(int argc, char** argv, const std::string& scenarioFile) {
    std::string error;
    const std::string defaultScenario = (std::filesystem::path(QUEN_DEMO_HOST_SCENARIO).parent_path() / scenarioFile).string();
    auto options = ParseOptions(argc, argv, defaultScenario, QUEN_DEMO_OUT_DIR, error);
    if (!options) {
        std::fprintf(stderr, "demo: %s\n%s", error.c_str(), Usage);
        return std::nullopt;
    }
    std::filesystem::create_directories(options->outFolder);
    // Line buffering lets each line out as it is printed, even when the output goes to a pipe or
    // file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return options;
}

WalkWatch::WalkWatch(const DemoOptions& options, std::function<std::string()> detail) : _detail(std::move(detail)) {
    if (options.shotsDir) _shots.emplace(*options.shotsDir);
}

void WalkWatch::operator()() {
    std::string now = DescribeScreen();
    if (_detail) {
        if (const std::string more = _detail(); !more.empty()) now += " | " + more;
    }
    if (now != _shown) std::printf("-- screen: %s\n", now.c_str());
    _shown = now;
    if (_shots) {
        if (const auto file = _shots->Frame(); !file.empty()) std::printf("  shot  %s\n", file.filename().c_str());
    }
    // The flag allows one tap per watch, though the question may stay on screen for more frames.
    if (QuestionShown() && !_answered) {
        _answered = true;
        std::printf("== the user taps Download\n");
        TapDownload();
    }
}

void LoadModule(const std::string& webBase) {
    std::printf("== module load\n");
    QuenFramework::Main::Load();
    // The endpoints are set before the splash scene loads, because the splash is what starts
    // connecting.
    App::Current().Server()->SetSettings(AllEndpointsAt(webBase));
    TesselEngine::SceneManager::LoadScene("SplashScene");  // the engine's first scene; the splash connects the bridge
}

bool UnloadModule(TesselEngine::Engine& engine, WalkWatch& watch) {
    const auto unloaded = [] { return App::Current().State() == App::AppState::Unloaded; };
    if (!unloaded()) {
        std::printf("== module unload\n");
        App::Current().Unload();
    }
    // std::ref keeps the caller's watch in use; a copy would have its own _shown and _answered.
    const bool clean = RunUntil(engine, 10, unloaded, std::ref(watch));
    // This condition never holds, so the engine simply runs 0.3 s more, and the result is ignored
    // because it is false either way.
    RunUntil(engine, 0.3, [] { return false; }, [] {});
    return clean;
}

} // namespace QuenDemo
