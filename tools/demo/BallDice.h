// The demo's dice round in the party room, played on the dice screens by scripted taps: the own
// user sits at the dice table, presses the dice button and the start button, the member Rose
// joins, the user drags the dice box to shake, looks and opens, reads the result popup, minimises
// it and brings it back with the dice button, then leaves the table by the dice button's dialog.
// The host peer plays the dice table. It prints each step.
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
