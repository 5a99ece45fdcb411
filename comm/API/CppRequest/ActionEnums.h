// The room's action, like and seat enumerations that host requests carry, with their wire values.
#pragma once

#include <cstdint>

namespace QuenFramework::Modules::MaskedBall {

enum class ActionType : int32_t {
    Normal = 0,       // a role action with a partner
    InterAction = 1,  // sitting, standing, the room's instructions
};

enum class LikeOpType : int32_t {
    Accept = 0,
    Refuse = 1,
    Cancel = 2,
};

enum class ActionInviteID : int32_t {
    Hands = 1,
    Embrace = 2,
};

enum class SeatActionType : int32_t {
    Stand = 0,
    Sit = 1,
};

} // namespace QuenFramework::Modules::MaskedBall
