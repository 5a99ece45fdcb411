/*
 * Turns the command line into a DemoOptions. ParseOptions starts from the struct's defaults and
 * the two passed in, then walks the arguments as key and value pairs, checking each value before
 * the next pair is read. The first bad argument ends the parse with error set and no options, so a
 * caller never sees a half-filled result. A repeated option overwrites the earlier one.
 */
#include "tools/demo/DemoOptions.h"

#include <arpa/inet.h>

#include <charconv>
#include <map>
#include <set>

namespace QuenDemo {

namespace {

// from_chars stops at the first character it can't use, so the end pointer is compared too: "3s"
// parses as 3 but leaves the "s" and is refused. Empty text is refused as well.
bool ParseNumber(const std::string& text, double& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Accepts 1 to 65535. The range is checked after parsing, so out may already hold a refused number
// such as 70000; use it only when this returns true.
bool ParsePort(const std::string& text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && out > 0 && out < 65536;
}

// "HOST:PORT" with a dotted IPv4 host and a port number; nothing for anything else.
std::optional<RoomServerAddress> ParseRoomServer(const std::string& text) {
    // Splits at the last colon, so "::1:4000" gives the host "::1", which the IPv4 check below
    // refuses.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    RoomServerAddress address{text.substr(0, colon), 0};
    in_addr parsed{};
    // Only the verdict matters here: the address keeps its text form, and a host name such as
    // "localhost" fails.
    if (inet_pton(AF_INET, address.ip.c_str(), &parsed) != 1) return std::nullopt;
    if (!ParsePort(text.substr(colon + 1), address.port)) return std::nullopt;
    return address;
}

} // namespace

std::optional<DemoOptions> ParseOptions(int argc, char** argv, std::string defaultScenario, std::string defaultOut, std::string& error) {
    static const std::map<std::string, int> scenes = {{"farm", 0}, {"character", 1}, {"ball", 2}};
    DemoOptions options;
    options.scenario = std::move(defaultScenario);
    options.outFolder = std::move(defaultOut);
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--verbose") {  // the one option without a value
            options.verbose = true;
            // Cancels half of the loop's step of two: at i = 1 this gives 0, and the next key is
            // read at 2.
            --i;
            continue;
        }
        static const std::set<std::string> valued = {"--scene", "--server-port", "--web-base", "--log-dir", "--out", "--seconds", "--scenario", "--shots", "--room-server"};
        // Checked before the value is looked for, so a misspelled last option is reported as
        // unknown, not as lacking a value. A new option needs an entry in this set as well as a
        // branch below.
        if (!valued.contains(key)) {
            error = "unknown option " + key;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = key + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[i + 1];
        if (key == "--scene") {
            const auto found = scenes.find(value);
            if (found == scenes.end()) {
                error = "--scene must be farm, character or ball";
                return std::nullopt;
            }
            options.sceneName = value;
            options.sceneType = found->second;
        } else if (key == "--server-port") {
            int port = 0;
            if (!ParsePort(value, port)) {
                error = "--server-port must be a port number";
                return std::nullopt;
            }
            options.serverPort = port;
        } else if (key == "--web-base") {
            if (!value.starts_with("http://") && !value.starts_with("https://")) {
                error = "--web-base must be an http or https address";
                return std::nullopt;
            }
            options.webBase = value.ends_with('/') ? value.substr(0, value.size() - 1) : value;
        } else if (key == "--log-dir") {
            options.logDir = value;
        } else if (key == "--out") {
            if (value.empty()) {
                error = "--out must name a folder";
                return std::nullopt;
            }
            options.outFolder = value;
        } else if (key == "--seconds") {
            if (!ParseNumber(value, options.seconds) || options.seconds < 0) {
                error = "--seconds must be a number of seconds";
                return std::nullopt;
            }
        } else if (key == "--scenario") {
            options.scenario = value;
        } else if (key == "--shots") {
            if (value.empty()) {
                error = "--shots must name a folder";
                return std::nullopt;
            }
            options.shotsDir = value;
        } else if (key == "--room-server") {
            options.roomServer = ParseRoomServer(value);
            if (!options.roomServer) {
                error = "--room-server must be an IPv4 address and a port, e.g. 127.0.0.1:4000";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + key;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace QuenDemo
