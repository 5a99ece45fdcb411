// What the scripted room server answers to one frame of the module's: 17503 to 17502, 17501 to
// a registration (then the sync), 17509/17510 to a seat request, 17512/17513 to a role action.
#pragma once

#include "tools/room_peer/ReceivedFrame.h"
#include "tools/room_peer/Script.h"

#include <optional>
#include <vector>

namespace QuenTools::Room {

// What the server remembers of one connection.
struct ConnectionState {
    std::optional<std::uint8_t> Seat;  // the seat of the last registration answered with success
};

// The frames to send in answer, in order; none for a frame that did not decode cleanly.
// Throws std::invalid_argument when the script holds a broadcast that cannot be written.
[[nodiscard]] std::vector<Bytes> ScriptedReplies(const Script& script, bool autoAliveAck, const ReceivedFrame& frame,
                                                 ConnectionState& state);

// Whether a registration carries what the script expects of it.
[[nodiscard]] bool RegistrationMatches(const RegistrationScript& expected, const ReceivedFrame& frame, const RegisterRequest& request);

} // namespace QuenTools::Room
