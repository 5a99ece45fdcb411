// The party room's seat, action and invitation part of the demo's masked-ball run: the own
// avatar walks to a stool, sits down and stands up again through the room server, plays a role
// action towards a member, invites that member to hold hands, who accepts on the host, and
// walks hand in hand by the joystick before letting go.
#pragma once

#include <functional>

namespace TesselEngine {
class Engine;
}
namespace QuenTools::Host {
class HostPeer;
}

namespace QuenDemo {

struct BallSeatsOutcome {
    bool sat = false;         // the own avatar sat on the stool and its sit animation ended
    bool stood = false;       // ... and stood up again
    bool acted = false;       // the role action played on the own avatar
    bool handInHand = false;  // the invited member followed the own avatar's walk
};

// Runs in the loaded room; each step prints what happens.
[[nodiscard]] BallSeatsOutcome RunBallSeats(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch);

} // namespace QuenDemo
