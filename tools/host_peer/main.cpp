// host_peer: plays the host app for a module on this machine. Prints the port it listens on,
// then one line per frame the module sends, until the module disconnects or SIGINT.
#include "tools/host_peer/FrameText.h"
#include "tools/host_peer/HostPeer.h"

#include <asio.hpp>

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Usage = "usage: host_peer --scenario file.json [--port N]\n";

struct Options {
    std::string ScenarioPath;
    std::uint16_t Port = 0;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--scenario") {
            options.ScenarioPath = value;
            continue;
        }
        if (arg != "--port") return false;
        char* end = nullptr;
        const unsigned long port = std::strtoul(value.c_str(), &end, 10);
        if (end == value.c_str() || *end != '\0' || port > 65535) return false;
        options.Port = static_cast<std::uint16_t>(port);
    }
    return !options.ScenarioPath.empty();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << Usage;
        return 2;
    }

    QuenTools::Host::Scenario scenario;
    try {
        scenario = QuenTools::Host::Scenario::Load(options.ScenarioPath);
    } catch (const std::exception& e) {
        std::cerr << "host_peer: " << e.what() << '\n';
        return 1;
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

    QuenTools::Host::HostPeer peer;
    peer.SetScenario(std::move(scenario));
    peer.SetObserver({
        [&](std::size_t connection) { print("connected #" + std::to_string(connection)); },
        [&](std::size_t connection) {
            print("disconnected #" + std::to_string(connection));
            asio::post(waiter, [&] { waiter.stop(); });
        },
        [&](const QuenTools::Host::ReceivedFrame& frame) { print("<- " + QuenTools::Host::DescribeFrame(frame)); },
    });
    try {
        peer.Start(options.Port);
    } catch (const std::exception& e) {
        std::cerr << "host_peer: cannot listen: " << e.what() << '\n';
        return 1;
    }
    print("listening on 127.0.0.1:" + std::to_string(peer.Port()));

    waiter.run();
    peer.Stop();
    for (const auto& problem : peer.Problems()) std::cerr << "host_peer: " << problem << '\n';
    return 0;
}
