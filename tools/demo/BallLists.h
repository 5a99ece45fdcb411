// The party room's request list and mini-map in the demo's ball walk: a member invites the user
// to hold hands, the user taps the row's accept button (standing up first), lets go again, then
// opens the mini-map from the member list, reads the markers and closes it.
#pragma once

#include "tools/host_peer/HostPeer.h"

#include <functional>

namespace TesselEngine {
class Engine;
}

namespace QuenDemo {

struct BallListsWalk {
    bool answered = false;  // the invitation row's accept went to the host
    bool mapped = false;    // the mini-map showed one marker per member and closed again
};

[[nodiscard]] BallListsWalk RunBallLists(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch);

} // namespace QuenDemo
