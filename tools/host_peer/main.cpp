// host_peer: plays the host app for a module on this machine. Prints the port it listens on,
// then one line per frame the module sends, until the module disconnects or SIGINT.
#include "tools/host_peer/FrameText.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/peer_common/PeerCli.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view Usage = "usage: host_peer --scenario file.json [--port N]\n";

} // namespace

int main(int argc, char** argv) {
    QuenTools::Peer::CliOptions options;
    if (!QuenTools::Peer::ParseCliOptions(argc, argv, "--scenario", options) || options.FilePath.empty()) {
        std::cerr << Usage;
        return 2;
    }

    QuenTools::Host::Scenario scenario;
    try {
        scenario = QuenTools::Host::Scenario::Load(options.FilePath);
    } catch (const std::exception& e) {
        std::cerr << "host_peer: " << e.what() << '\n';
        return 1;
    }

    QuenTools::Host::HostPeer peer;
    peer.SetScenario(std::move(scenario));
    return QuenTools::Peer::ServeOneModule(peer, options.Port, "host_peer",
                                           [](const QuenTools::Host::ReceivedFrame& frame) { return QuenTools::Host::DescribeFrame(frame); });
}
