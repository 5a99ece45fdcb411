// What the demo's scene runs share: the module's endpoints at one origin, the command line, the
// watch of the module's screens each frame (printing each new screen, saving it with --shots,
// answering the download question) and the module's unload at the end.
//
//     auto options = WalkOptions(argc, argv, "ball_walk.json");   // nothing: the usage was printed
//     WalkWatch watch(*options);
//     LoadModule(web.BaseUrl());
//     RunUntil(engine, 60, InRoom, std::ref(watch));
//     const bool clean = UnloadModule(engine, watch);
#pragma once

#include "engine/Engine.h"
#include "framework/Server.h"
#include "tools/demo/DemoOptions.h"
#include "tools/demo/ScreenShots.h"

#include <functional>
#include <optional>
#include <string>

namespace QuenDemo {

[[nodiscard]] QuenFramework::ServerSettings AllEndpointsAt(const std::string& origin);

// Whether the command line asks for that scene ("--scene ball").
[[nodiscard]] bool AsksForScene(int argc, char** argv, const std::string& scene);

// The options of a scene run whose script is the demo's file of that name unless --scenario names
// another; creates the output folder and line-buffers the walk. Prints the usage when the command
// line is not understood.
[[nodiscard]] std::optional<DemoOptions> WalkOptions(int argc, char** argv, const std::string& scenarioFile);

class WalkWatch final {
public:
    // detail, when given, names what the scene shows beyond the screen (the top page, say).
    explicit WalkWatch(const DemoOptions& options, std::function<std::string()> detail = {});
    // One frame of the walk.
    void operator()();

private:
    std::function<std::string()> _detail;
    std::string _shown;
    bool _answered = false;
    std::optional<ScreenShots> _shots;
};

// The module's load as the host would start it, its endpoints at webBase.
void LoadModule(const std::string& webBase);
// Unloads the module unless it already is, and gives its last frames; true once it unloaded.
[[nodiscard]] bool UnloadModule(TesselEngine::Engine& engine, WalkWatch& watch);

} // namespace QuenDemo
