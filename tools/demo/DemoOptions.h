// The demo's command line:
//   demo [--scene farm|character|ball] [--server-port N] [--web-base URL] [--log-dir DIR]
//        [--out DIR] [--seconds S] [--scenario FILE] [--shots DIR] [--room-server HOST:PORT] [--verbose]
#pragma once

#include <optional>
#include <string>

namespace QuenDemo {

// A room server the ball host names in its join answer, reached by the module as it reaches any.
struct RoomServerAddress {
    std::string ip;  // dotted IPv4: the module's room link connects to an address, never a name
    int port = 0;
};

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
    std::optional<RoomServerAddress> roomServer;  // an outside room server in place of our room peer
    bool verbose = false;              // the module's log lines on the console too, not only in its log folder
};

inline constexpr const char* Usage =
    "usage: demo [--scene farm|character|ball] [--server-port N] [--web-base URL] [--log-dir DIR]\n"
    "            [--out DIR] [--seconds S] [--scenario FILE] [--shots DIR] [--room-server HOST:PORT]\n"
    "            [--verbose]\n";

// Nothing (with error set) when the command line is not understood. Without --out the device's
// storage is defaultOut (the build folder's, never the source tree).
[[nodiscard]] std::optional<DemoOptions> ParseOptions(int argc, char** argv, std::string defaultScenario, std::string defaultOut, std::string& error);

} // namespace QuenDemo
