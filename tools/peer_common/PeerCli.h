// The body the peers' command-line programs share: their two options, and serving one module
// while printing what it sends until it disconnects or SIGINT/SIGTERM arrives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace QuenTools::Peer {

struct CliOptions {
    std::string FilePath;  // the value of the program's file option; empty when not given
    std::uint16_t Port = 0;
};

// "<fileOption> path" and "--port N" in any order; false on anything else.
[[nodiscard]] bool ParseCliOptions(int argc, char** argv, std::string_view fileOption, CliOptions& options);

// Whole lines to stdout from any thread, and the main thread's wait for a signal or Finish.
class Console final {
public:
    Console();  // catches SIGINT and SIGTERM from here on
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void Print(const std::string& line);
    // Ends Wait; callable from any thread.
    void Finish();
    void Wait();

private:
    class Impl;  // the asio side, so that includers need not see asio
    std::unique_ptr<Impl> _impl;
};

// Starts `peer` on `port`, prints its connections and each frame as `describe` puts it, and
// returns the program's exit code once the module has gone or a signal came.
template <typename PeerType, typename Describe>
int ServeOneModule(PeerType& peer, std::uint16_t port, std::string_view program, Describe describe) {
    Console console;
    peer.SetObserver({
        [&](std::size_t connection) { console.Print("connected #" + std::to_string(connection)); },
        [&](std::size_t connection) {
            console.Print("disconnected #" + std::to_string(connection));
            console.Finish();
        },
        [&](const auto& frame) { console.Print("<- " + describe(frame)); },
    });
    try {
        peer.Start(port);
    } catch (const std::exception& e) {
        std::cerr << program << ": cannot listen: " << e.what() << '\n';
        return 1;
    }
    console.Print("listening on 127.0.0.1:" + std::to_string(peer.Port()));

    console.Wait();
    peer.Stop();
    for (const auto& problem : peer.Problems()) std::cerr << program << ": " << problem << '\n';
    return 0;
}

} // namespace QuenTools::Peer
