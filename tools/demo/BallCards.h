// The member cards in the demo's ball walk: the user opens a member's card from the room, gives
// her a flower from it through the interaction panel, then likes her from her card without a
// countdown and takes the like back, so the room's later like stays free. Every step on a card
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
