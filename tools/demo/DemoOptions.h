// The demo's command line:
//   demo [--scene farm|character|ball] [--server-port N] [--web-base URL] [--log-dir DIR]
//        [--out DIR] [--seconds S] [--scenario FILE] [--shots DIR] [--verbose]
#pragma once

#include <optional>
#include <string>

namespace QuenDemo {

struct DemoOptions {
    int sceneType = 0;                 // the open-scene request: farm 0, character 1, ball 2
    std::string sceneName = "farm";
    std::optional<int> serverPort;     // a host already listening on this loopback port
    std::optional<std::string> webBase;  // every endpoint kind at this origin instead of our web peer
    std::optional<std::string> logDir;   // where the module's log files go
    std::string outFolder;             // the device's storage; under the build folder unless given
    double seconds = 3.0;              // time spent in the target scene before the module unloads
    std::string scenario;              // the host peer's script
    std::optional<std::string> shotsDir;  // each screen the walk passes saved there as a PNG
    bool verbose = false;              // the module's log lines on the console too, not only in its log folder
};

inline constexpr const char* Usage =
    "usage: demo [--scene farm|character|ball] [--server-port N] [--web-base URL] [--log-dir DIR]\n"
    "            [--out DIR] [--seconds S] [--scenario FILE] [--shots DIR] [--verbose]\n";

// Nothing (with error set) when the command line is not understood. Without --out the device's
// storage is defaultOut (the build folder's, never the source tree).
[[nodiscard]] std::optional<DemoOptions> ParseOptions(int argc, char** argv, std::string defaultScenario, std::string defaultOut, std::string& error);

} // namespace QuenDemo
