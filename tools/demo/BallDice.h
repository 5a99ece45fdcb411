// The demo's dice round in the party room: the own user sits at the dice table, proposes a round
// that the member Rose joins, shakes, looks and opens his dice cup, reads the result and stands
// up, all through the room's managers against the host peer's dice table. It prints each step.
#pragma once

#include <cstdint>
#include <functional>

namespace TesselEngine {
class Engine;
}

namespace QuenTools::Host {
class HostPeer;
}

namespace QuenDemo {

// True when the round reached its result and the own user stood up again.
bool PlayDiceRound(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, std::int32_t partner, double stepLimitSeconds,
                   const std::function<void()>& watch);

} // namespace QuenDemo
