// The room's enumerations that host records carry, with their wire values.
#pragma once

#include <cstdint>

namespace QuenFramework::Modules::MaskedBall {

// Values from 1000 are the room's own reasons for leaving, never sent by the host.
enum class ExitReason : int32_t {
    Normal = 0,
    JoinRoom = 1,
    Offline = 2,
    ServerOffline = 4,
    MatchSuccess = 1000,
    RefreshScene = 1001,
    ToEditCharacter = 1002,
};

enum class MemberLeaveReason : int32_t {
    Kick = 1,
    ServerKickout = 2,
    Leave = 3,
    AdminForbid = 4,
    LikeFailure = 5,
    Dislike = 6,
    JoinRoom = 7,
};

enum class MemberDislikedReason : int32_t {
    Normal = 0,
    Timeout = 2,
};

enum class ShieldState : int32_t {
    None = 0,
    Shield = 1,
};

enum class ActionInfoType : int32_t {
    Drink = 1,
    Cheers = 2,
    Play = 3,
};

enum class SendActionInviteOpType : int32_t {
    Cancel = 0,
    Invite = 1,
    Timeout = 2,
};

enum class ActionInviteDealOpType : int32_t {
    Refuse = 0,
    Accept = 1,
};

enum class DiceGameState : int32_t {
    Default = 0,
    Join = 1,
    Start = 2,
    Finish = 3,
};

} // namespace QuenFramework::Modules::MaskedBall
