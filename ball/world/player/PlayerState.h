// A room avatar's activity flags, set by the room's flows (elope, gifts, drinks, seats,
// invitations, hand-holding) and read wherever an activity forbids another.
#pragma once

#include <cstdint>

namespace Modules::MaskedBall {

class PlayerState final {
public:
    bool IsInElope = false;       // walking to, or waiting at, the member it chose
    bool IsFlowers = false;       // a flower gift is being handed over
    bool IsDrink = false;         // a drinking animation runs
    bool IsSitDown = false;       // on a seat or a dice seat
    bool IsInSofaArea = false;    // the own avatar stands in the dice-game sofa area
    bool IsInHoldHands = false;   // holds hands with its peer
    bool IsInEmbrace = false;     // embraces its peer
    bool IsFollowTarget = false;  // follows a hand-holding leader
    bool IsInInvite = false;      // has sent an invitation and holds the invite pose
    int32_t ActionInviteID = 0;   // the open or accepted invitation's action
    int32_t PeerID = 0;           // the masked id of the invitation's or action's peer

    // Eloping, standing in the sofa area and leading a hand-holding pair do not stop the feet.
    [[nodiscard]] bool GetEnableWalk() const {
        return !IsFlowers && !IsDrink && !IsSitDown && !IsInEmbrace && !IsFollowTarget && !IsInInvite;
    }
};

} // namespace Modules::MaskedBall
