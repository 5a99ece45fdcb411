// The room of one channel as the room server keeps it: the modules registered in it, each on
// its own seat and connection, their last poses, the seat objects they sit on, and the members
// the server walks itself. It answers each module's frame and relays what the others must see.
#pragma once

#include "tools/room_peer/ReceivedFrame.h"
#include "tools/room_peer/Script.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace QuenTools::Room {

// A frame for one connection.
struct Outgoing {
    std::size_t Connection = 0;
    Bytes Frame;
};

// A registered module as the room knows it.
struct Member {
    std::size_t Connection = 0;
    std::uint8_t SeatID = 0;
    std::int32_t UserID = 0;
    std::optional<WalkEntry> Pose;  // its last walk, none before its first
};

class Channel final {
public:
    // A connection that goes leaves its seat.
    void Disconnected(std::size_t connection);

    // The answers to a module's frame and what the other members receive because of it, in
    // order; none for a frame that did not decode cleanly. Throws std::invalid_argument when the
    // script holds a broadcast that cannot be written.
    [[nodiscard]] std::vector<Outgoing> Answer(const Script& script, bool autoAliveAck, const ReceivedFrame& frame);

    // The scripted walkers' next poses in one 17507 to every registered module; none once every
    // walker has sent its stop pose.
    [[nodiscard]] std::vector<Outgoing> StepWalkers(const Script& script);
    // Walkers start their paths again (a new script).
    void ResetWalkers() { _walkerSteps.clear(); }

    [[nodiscard]] std::vector<Member> Members() const;
    // Taken seat objects and the connection seated on each.
    [[nodiscard]] std::map<std::uint32_t, std::size_t> Seats() const { return _seats; }

private:
    void Register(const Script& script, const ReceivedFrame& frame, const RegisterRequest& request, std::vector<Outgoing>& out);
    void Walk(const Script& script, const ReceivedFrame& frame, const WalkUpdate& walk, std::vector<Outgoing>& out);
    void Seat(const Script& script, const ReceivedFrame& frame, const SeatRequest& request, std::vector<Outgoing>& out);
    // The requester and every registered module.
    [[nodiscard]] std::vector<std::size_t> Audience(std::size_t requester) const;
    [[nodiscard]] std::optional<std::uint8_t> SeatOf(std::size_t connection) const;
    // Each walker's pose now: where it stands before its first step, else its last sent pose.
    [[nodiscard]] std::vector<WalkEntry> WalkerPoses(const Script& script) const;

    std::map<std::size_t, Member> _members;  // by connection
    std::vector<std::size_t> _walkerSteps;   // poses each walker has sent
    std::map<std::uint32_t, std::size_t> _seats;  // seat object -> the connection sitting on it
};

// Whether a registration carries what the script expects of it.
[[nodiscard]] bool RegistrationMatches(const RegistrationScript& expected, const ReceivedFrame& frame, const RegisterRequest& request);

} // namespace QuenTools::Room
