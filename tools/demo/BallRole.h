// The role control bar in the demo's ball walk, by taps as a finger would: the user walks to the
// help billboard and presses help, taps a member's avatar for the selected-role panel, opens the
// wine list from the empty wine button and buys a beer there, and drinks it from the wine button,
// whose cool-down counts down. It prints each step and screen.
#pragma once

#include "tools/host_peer/HostPeer.h"

#include <functional>

namespace TesselEngine {
class Engine;
}

namespace QuenDemo {

struct BallRoleWalk {
    bool help = false;      // the billboard offered help and its popup opened
    bool selected = false;  // a tap on a member's avatar opened the selected-role panel
    bool wine = false;      // the beer was bought in the wine list and drunk from the wine button
};

[[nodiscard]] BallRoleWalk RunBallRole(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch);

} // namespace QuenDemo
