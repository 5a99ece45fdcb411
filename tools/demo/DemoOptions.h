// The demo's command line:
//   demo [--scene farm|character|ball] [--server-port N] [--web-base URL] [--log-dir DIR]
//        [--out DIR] [--seconds S] [--scenario FILE]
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
    std::string outFolder = "demo-output";  // the device's storage
    double seconds = 3.0;              // time spent in the target scene before the module unloads
    std::string scenario;              // the host peer's script
};

inline constexpr const char* Usage =
    "usage: demo [--scene farm|character|ball] [--server-port N] [--web-base URL] [--log-dir DIR]\n"
    "            [--out DIR] [--seconds S] [--scenario FILE]\n";

// Nothing (with error set) when the command line is not understood.
[[nodiscard]] std::optional<DemoOptions> ParseOptions(int argc, char** argv, std::string defaultScenario, std::string& error);

} // namespace QuenDemo
