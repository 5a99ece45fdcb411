// The room server's script: what a registration must carry and what it is answered with, the
// sync played after a successful one, the answers to seat and role-action requests, whether a
// module's walks come back to it, and the members the server walks itself. The file format is
// in README.md.
#pragma once

#include "tools/room_peer/Packets.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QuenTools::Room {

class ScriptError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RegistrationScript {
    bool Answer = true;  // answer 17514 with 17501 at all
    // Checked when set; a registration that differs is answered with FailureResult.
    std::optional<std::uint64_t> SessionId;
    std::optional<std::uint64_t> ChannelID;
    std::optional<std::int32_t> UserID;
    std::int32_t Result = Result::Success;             // the answer to a registration that passes
    std::int32_t FailureResult = Result::InvalidUser;  // the answer to one that does not
    bool SyncOnSuccess = true;  // play the sync after a registration answered with 0
};

// Answered requests: the result (none: no answer), then, after a result of 0, the broadcast of
// the requester's change when Broadcast is set.
struct RequestScript {
    std::optional<std::int32_t> Result = Result::Success;
    bool Broadcast = true;
};

// A member the server walks by itself: one pose of its path each step, the last one as its
// stop pose (not walking).
struct WalkerScript {
    std::uint8_t SeatID = 0;
    std::uint8_t InHandsState = 0;
    std::vector<WalkEntry> Path;  // poses in order; their seat and walking flags are set when sent
};

struct Script {
    std::uint64_t SessionId = 0;  // written in the header of every frame the peer sends
    bool AutoAliveAck = true;     // answer the module's 17502 with 17503
    RegistrationScript Registration;
    // The sync: 17504, one 17507 per list (none: no broadcast), 17505.
    std::vector<std::vector<WalkEntry>> Sync;
    RequestScript Seat;    // 17508 -> 17509, 17510
    RequestScript Action;  // 17511 -> 17512, 17513
    // A module's 17515 goes to every other registered module as a 17507 under its seat; to the
    // sender too when set.
    bool EchoWalks = false;
    std::vector<WalkerScript> Walkers;

    // Throws ScriptError naming the offending entry.
    [[nodiscard]] static Script Parse(std::string_view text);
    [[nodiscard]] static Script Load(const std::string& path);
};

} // namespace QuenTools::Room
