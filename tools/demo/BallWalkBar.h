// The party room's bar, a gift and a like in the demo's ball walk: the user buys a mojito and
// drinks it, a member gives the user a rose, and last the user likes the nearest member, who
// accepts, so that the room leaves for the host's call and the module unloads.
#pragma once

#include "tools/host_peer/HostPeer.h"

#include <functional>

namespace TesselEngine {
class Engine;
}

namespace QuenDemo {

struct BallBarWalk {
    bool wine = false;     // the glass came and one drink was shown
    bool gift = false;     // the rose's chat line and barrage came
    bool matched = false;  // the like was accepted and the call went to the host
};

[[nodiscard]] BallBarWalk RunBallBarAndLike(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch);

} // namespace QuenDemo
