// room_peer: plays the room server for a module on this machine. Prints the port it listens
// on, then one line per frame the module sends, until the module disconnects or SIGINT.
#include "tools/room_peer/FrameText.h"
#include "tools/room_peer/RoomPeer.h"

#include <asio.hpp>

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Usage = "usage: room_peer [--port N] [--script file.json]\n";

struct Options {
    std::string ScriptPath;
    std::uint16_t Port = 0;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--script") {
            options.ScriptPath = value;
            continue;
        }
        if (arg != "--port") return false;
        char* end = nullptr;
        const unsigned long port = std::strtoul(value.c_str(), &end, 10);
        if (end == value.c_str() || *end != '\0' || port > 65535) return false;
        options.Port = static_cast<std::uint16_t>(port);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << Usage;
        return 2;
    }

    QuenTools::Room::Script script;
    if (!options.ScriptPath.empty()) {
        try {
            script = QuenTools::Room::Script::Load(options.ScriptPath);
        } catch (const std::exception& e) {
            std::cerr << "room_peer: " << e.what() << '\n';
            return 1;
        }
    }

    // The main thread waits here for SIGINT/SIGTERM or the module's disconnect.
    asio::io_context waiter;
    auto work = asio::make_work_guard(waiter);
    asio::signal_set signals(waiter, SIGINT, SIGTERM);
    signals.async_wait([&](const std::error_code&, int) { waiter.stop(); });

    std::mutex outputMutex;
    auto print = [&](const std::string& line) {
        std::lock_guard lock(outputMutex);
        std::cout << line << std::endl;
    };

    QuenTools::Room::RoomPeer peer;
    peer.SetScript(std::move(script));
    peer.SetObserver({
        [&](std::size_t connection) { print("connected #" + std::to_string(connection)); },
        [&](std::size_t connection) {
            print("disconnected #" + std::to_string(connection));
            asio::post(waiter, [&] { waiter.stop(); });
        },
        [&](const QuenTools::Room::ReceivedFrame& frame) { print("<- " + QuenTools::Room::DescribeFrame(frame)); },
    });
    try {
        peer.Start(options.Port);
    } catch (const std::exception& e) {
        std::cerr << "room_peer: cannot listen: " << e.what() << '\n';
        return 1;
    }
    print("listening on 127.0.0.1:" + std::to_string(peer.Port()));

    waiter.run();
    peer.Stop();
    for (const auto& problem : peer.Problems()) std::cerr << "room_peer: " << problem << '\n';
    return 0;
}
