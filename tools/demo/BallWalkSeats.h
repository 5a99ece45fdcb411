// The party room's seat, action and invitation part of the demo's masked-ball run, by taps as a
// finger would: the own avatar walks to a stool, where the role bar's action button sits it down
// and stands it up again; the user taps a member's avatar, goes on from the selected-role panel
// to the interaction panel, dances for the member from its action tab and invites the member to
// hold hands, who accepts on the host; the pair walks by the joystick and the action button lets
// go.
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
