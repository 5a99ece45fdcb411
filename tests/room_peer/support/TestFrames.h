// Helpers of the room-peer tests: the guard time, and a peer already connected to a raw client.
#pragma once

#include "tests/room_peer/support/RawClient.h"
#include "tools/room_peer/RoomPeer.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace RoomPeerTest {

using namespace std::chrono_literals;

inline constexpr auto Guard = 10s;  // a generous bound on waits, never a timing check

struct Link {
    QuenTools::Room::RoomPeer peer;
    std::unique_ptr<RawClient> client;

    explicit Link(QuenTools::Room::Script script = {}) {
        peer.SetScript(std::move(script));
        peer.Start();
        client = std::make_unique<RawClient>(peer.Port());
        if (!peer.WaitForConnection(Guard)) throw std::runtime_error("no connection");
    }
};

} // namespace RoomPeerTest
