// The dice game at the room's dice table: seats, actions, dice and results.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model::MaskedBall {

// A snapshot of the whole table: every seat row the host lists, plus the step the game is at. The
// keys of the rows have no leading underscore ("userID") while those of the outer record do
// ("_seatList"), so a key copied from one level to the other would not match.
struct DiceGameSyncState final {
    struct SeatMember final {
        int32_t UserID = 0;
        int32_t SeatID = 0;  // above 0 for a seated member
        uint64_t OrderID = 0;
        int32_t IsJoin = 0;  // 1 when in the game

        template <class V, class Self>
        static void Describe(V& v, Self& r) {
            v("UserID", "userID", r.UserID);
            v("SeatID", "seatID", r.SeatID);
            v("OrderID", "orderID", r.OrderID);
            v("IsJoin", "isJoin", r.IsJoin);
        }
    };

    // An absent list and an empty one are different values here: test the optional before walking
    // it.
    std::optional<std::vector<SeatMember>> List;
    Modules::MaskedBall::DiceGameState State{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("List", "_seatList", r.List);
        // The step arrives as "_diceGameStep", not under a key named after the member.
        v("State", "_diceGameStep", r.State);
    }
};

struct DiceGameEnterInfo final {
    int32_t SeatID = 0;
    int32_t Duration = 0;  // remaining cool-down in seconds

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("SeatID", "_seatID", r.SeatID);
        // The cool-down has a key of its own, "_punishDuration", unlike the plain "_duration" of
        // the ready, result and kick-out records.
        v("Duration", "_punishDuration", r.Duration);
    }
};

// The values start at 1, so the zero that DiceGameActionInfo::Type begins with names no action. A
// switch over the type has to allow for that value.
enum class DiceGameActionType : int32_t {
    EnterDiceArea = 1,
    ExitDiceArea = 2,
    Sit = 3,
    ReadyGame = 4,
    JoinGame = 5,
    StartGame = 6,
    ShakeDice = 7,
    StopDice = 8,
    LookDice = 9,
    OpenGame = 10,
    Stand = 11,
};

struct DiceGameActionInfo final {
    DiceGameActionType Type{};
    int32_t UserID = 0;
    int32_t PeerID = 0;
    // Unsigned 64-bit, as in the seat and result rows, so keeping it in an int32_t like the ids
    // beside it could cut it short.
    uint64_t OrderID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Type", "_type", r.Type);
        v("UserID", "_userID", r.UserID);
        v("PeerID", "_peerID", r.PeerID);
        v("OrderID", "_orderID", r.OrderID);
    }
};

// Both durations are whole numbers here, while DiceGameResultInfo holds its two as floats. Code
// shared by the two countdowns must not round the float ones by passing them through an int.
struct DiceGameReadyInfo final {
    int32_t Duration = 0;
    int32_t TotalDuration = 0;
    int32_t UserID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Duration", "_duration", r.Duration);
        v("TotalDuration", "_totalDuration", r.TotalDuration);
        v("UserID", "_userID", r.UserID);
    }
};

struct DiceGameJoinInfo final {
    int32_t Type = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Type", "_type", r.Type);
    }
};

// "_diceList" is a plain array of numbers in this record, but an array of member objects in
// DiceGameResultInfo. The same key therefore needs the right record type for each answer.
struct DiceGameStartInfo final {
    std::optional<std::vector<int32_t>> List;  // the signed-in user's dice

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("List", "_diceList", r.List);
    }
};

// Every row pairs a member with that member's own dice, so there are two optionals to test: the
// list of rows, and the dice list inside each row.
struct DiceGameResultInfo final {
    struct MemberResult final {
        int32_t UserID = 0;
        std::optional<std::vector<int32_t>> List;  // that member's dice
        uint64_t OrderID = 0;

        template <class V, class Self>
        static void Describe(V& v, Self& r) {
            v("UserID", "userID", r.UserID);
            v("List", "list", r.List);
            v("OrderID", "orderID", r.OrderID);
        }
    };

    std::optional<std::vector<MemberResult>> List;
    float Duration = 0;
    float TotalDuration = 0;
    int32_t OpenUserID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("List", "_diceList", r.List);
        v("Duration", "_duration", r.Duration);
        v("TotalDuration", "_totalDuration", r.TotalDuration);
        v("OpenUserID", "_openUserID", r.OpenUserID);
    }
};

struct DiceGameKickoutInfo final {
    enum class KickoutType : int32_t {
        NotJoined = 0,
        Vote = 1,
        Kickout = 2,
        Timeout = 3,
    };

    int32_t UserID = 0;
    int32_t PeerID = 0;
    int32_t Duration = 0;
    // Starts as NotJoined (0), so a record whose type was never filled looks like that case and
    // not like a vote or a timeout.
    KickoutType Type{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("PeerID", "_peerID", r.PeerID);
        v("Duration", "_duration", r.Duration);
        v("Type", "_type", r.Type);
    }
};

// The dice game's member table; never on the wire.
struct DiceGameMemberInfo final {
    int32_t UserID = 0;
    bool InGame = false;
};

} // namespace QuenFramework::API::CppResponse::Model::MaskedBall
