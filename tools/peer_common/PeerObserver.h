// What a test peer tells its user as the module comes, sends and goes.
#pragma once

#include <cstddef>
#include <functional>

namespace QuenTools::Peer {

// Called on the peer's IO thread; an empty one is skipped.
template <typename Frame>
struct PeerObserver {
    std::function<void(std::size_t connection)> Connected;
    std::function<void(std::size_t connection)> Disconnected;
    std::function<void(const Frame&)> FrameReceived;
};

} // namespace QuenTools::Peer
