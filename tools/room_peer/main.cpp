// room_peer: plays the room server for a module on this machine. Prints the port it listens
// on, then one line per frame the module sends, until the module disconnects or SIGINT.
#include "tools/peer_common/PeerCli.h"
#include "tools/room_peer/FrameText.h"
#include "tools/room_peer/RoomPeer.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view Usage = "usage: room_peer [--port N] [--script file.json]\n";

} // namespace

int main(int argc, char** argv) {
    QuenTools::Peer::CliOptions options;
    if (!QuenTools::Peer::ParseCliOptions(argc, argv, "--script", options)) {
        std::cerr << Usage;
        return 2;
    }

    QuenTools::Room::Script script;
    if (!options.FilePath.empty()) {
        try {
            script = QuenTools::Room::Script::Load(options.FilePath);
        } catch (const std::exception& e) {
            std::cerr << "room_peer: " << e.what() << '\n';
            return 1;
        }
    }

    QuenTools::Room::RoomPeer peer;
    peer.SetScript(std::move(script));
    return QuenTools::Peer::ServeOneModule(peer, options.Port, "room_peer",
                                           [](const QuenTools::Room::ReceivedFrame& frame) { return QuenTools::Room::DescribeFrame(frame); });
}
