// The member cards in the demo's ball walk: the user opens a member's card from the room, gives
// her a flower from it through the interaction panel, and likes another member from his card,
// who turns the like down without a countdown, so the room's later like stays free. Every step
// is a tap at a screen point, as a finger would.
#pragma once

#include "tools/host_peer/HostPeer.h"

#include <functional>

namespace TesselEngine {
class Engine;
}

namespace QuenDemo {

struct BallCardsWalk {
    bool gift = false;  // the flower given from the card reached the host
    bool like = false;  // the like from the card reached the host
};

[[nodiscard]] BallCardsWalk RunBallCards(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch);

} // namespace QuenDemo
