// The channel's room: registrations by seat, relayed walks, seat and role-action answers, and
// the scripted walkers.
#include "tools/room_peer/Channel.h"

#include <algorithm>

namespace QuenTools::Room {

namespace {

WalkEntry EntryOf(std::uint8_t seat, const WalkUpdate& walk) {
    return WalkEntry{seat, walk.IsWalking, walk.InHandsState, walk.X, walk.Y, walk.Z, walk.Yaw};
}

void Push(std::vector<Outgoing>& out, const std::vector<std::size_t>& to, const Bytes& frame) {
    for (const auto connection : to) out.push_back({connection, frame});
}

} // namespace

bool RegistrationMatches(const RegistrationScript& expected, const ReceivedFrame& frame, const RegisterRequest& request) {
    if (expected.SessionId && frame.SessionId != expected.SessionId) return false;
    if (expected.ChannelID && request.ChannelID != *expected.ChannelID) return false;
    if (expected.UserID && request.UserID != *expected.UserID) return false;
    return true;
}

void Channel::Disconnected(std::size_t connection) {
    _members.erase(connection);
    std::erase_if(_seats, [&](const auto& seat) { return seat.second == connection; });
}

std::optional<std::uint8_t> Channel::SeatOf(std::size_t connection) const {
    const auto found = _members.find(connection);
    if (found == _members.end()) return std::nullopt;
    return found->second.SeatID;
}

std::vector<std::size_t> Channel::Audience(std::size_t requester) const {
    std::vector<std::size_t> to{requester};
    for (const auto& [connection, member] : _members) {
        if (connection != requester) to.push_back(connection);
    }
    return to;
}

std::vector<Member> Channel::Members() const {
    std::vector<Member> members;
    for (const auto& [connection, member] : _members) members.push_back(member);
    return members;
}

std::vector<WalkEntry> Channel::WalkerPoses(const Script& script) const {
    std::vector<WalkEntry> poses;
    for (std::size_t i = 0; i < script.Walkers.size(); ++i) {
        const auto& walker = script.Walkers[i];
        const std::size_t sent = i < _walkerSteps.size() ? _walkerSteps[i] : 0;
        WalkEntry pose = walker.Path[sent == 0 ? 0 : sent - 1];
        pose.SeatID = walker.SeatID;
        pose.IsWalking = sent > 0 && sent < walker.Path.size();
        poses.push_back(pose);
    }
    return poses;
}

void Channel::Register(const Script& script, const ReceivedFrame& frame, const RegisterRequest& request, std::vector<Outgoing>& out) {
    const auto& registration = script.Registration;
    if (!registration.Answer) return;
    const std::size_t self = frame.Connection;
    std::int32_t result = RegistrationMatches(registration, frame, request) ? registration.Result : registration.FailureResult;
    const bool seatTaken = std::any_of(_members.begin(), _members.end(), [&](const auto& entry) { return entry.second.SeatID == request.SeatID; });
    if (result == Result::Success && seatTaken) result = Result::RepeatRequest;
    out.push_back({self, ServerFrame(Code::RegisterResult, ResultPayload(result), script.SessionId)});
    if (result != Result::Success) return;
    _members[self] = Member{self, request.SeatID, request.UserID, std::nullopt};
    if (!registration.SyncOnSuccess) return;

    out.push_back({self, ServerFrame(Code::SyncStart, {}, script.SessionId)});
    for (const auto& broadcast : script.Sync) out.push_back({self, ServerFrame(Code::WalkBroadcast, WalkBroadcastPayload(broadcast), script.SessionId)});
    // Everyone already in the room as they stand now: the other modules that have walked, and
    // the server's own walkers.
    std::vector<WalkEntry> present = WalkerPoses(script);
    for (const auto& [connection, member] : _members) {
        if (connection != self && member.Pose) present.push_back(*member.Pose);
    }
    for (std::size_t from = 0; from < present.size(); from += MaxListEntries) {
        const auto to = std::min(present.size(), from + MaxListEntries);
        const std::vector<WalkEntry> part(present.begin() + static_cast<std::ptrdiff_t>(from), present.begin() + static_cast<std::ptrdiff_t>(to));
        out.push_back({self, ServerFrame(Code::WalkBroadcast, WalkBroadcastPayload(part), script.SessionId)});
    }
    out.push_back({self, ServerFrame(Code::SyncEnd, {}, script.SessionId)});
}

void Channel::Walk(const Script& script, const ReceivedFrame& frame, const WalkUpdate& walk, std::vector<Outgoing>& out) {
    const auto found = _members.find(frame.Connection);
    if (found == _members.end()) return;  // walks of a module that has no seat go nowhere
    const WalkEntry entry = EntryOf(found->second.SeatID, walk);
    found->second.Pose = entry;
    const Bytes relay = ServerFrame(Code::WalkBroadcast, WalkBroadcastPayload({entry}), script.SessionId);
    for (const auto& [connection, member] : _members) {
        if (connection != frame.Connection || script.EchoWalks) out.push_back({connection, relay});
    }
}

// A sit takes a free seat object, a stand frees the requester's own; anything else is refused
// as the server refuses a seat that is not idle. The script's result stands in for the
// server's other refusals.
void Channel::Seat(const Script& script, const ReceivedFrame& frame, const SeatRequest& request, std::vector<Outgoing>& out) {
    const std::size_t self = frame.Connection;
    const auto taken = _seats.find(request.ObjectID);
    const bool sit = request.ActionType != 0;
    const bool allowed = sit ? taken == _seats.end() : (taken != _seats.end() && taken->second == self);
    std::int32_t result = allowed ? *script.Seat.Result : Result::SeatActionInvalid;
    out.push_back({self, ServerFrame(Code::SeatResult, ResultPayload(result), script.SessionId)});
    if (result != Result::Success) return;
    if (sit) {
        _seats[request.ObjectID] = self;
    } else {
        _seats.erase(request.ObjectID);
    }
    if (!script.Seat.Broadcast) return;
    const SeatEntry entry{SeatOf(self).value_or(0), request.ActionType, request.ObjectID};
    Push(out, Audience(self), ServerFrame(Code::SeatBroadcast, SeatBroadcastPayload({entry}), script.SessionId));
}

std::vector<Outgoing> Channel::Answer(const Script& script, bool autoAliveAck, const ReceivedFrame& frame) {
    std::vector<Outgoing> out;
    if (!frame.IsClean()) return out;
    const std::size_t self = frame.Connection;
    if (frame.Is(Code::Alive) && autoAliveAck) out.push_back({self, ServerFrame(Code::AliveAck, {}, script.SessionId)});
    if (const auto* request = frame.As<RegisterRequest>()) Register(script, frame, *request, out);
    if (const auto* walk = frame.As<WalkUpdate>()) Walk(script, frame, *walk, out);
    if (const auto* request = frame.As<SeatRequest>(); request != nullptr && script.Seat.Result) Seat(script, frame, *request, out);
    if (const auto* request = frame.As<ActionRequest>(); request != nullptr && script.Action.Result) {
        out.push_back({self, ServerFrame(Code::ActionResult, ResultPayload(*script.Action.Result), script.SessionId)});
        if (*script.Action.Result == Result::Success && script.Action.Broadcast) {
            const MemberAction action{SeatOf(self).value_or(0), request->PeerSeatID, request->ActionID};
            Push(out, Audience(self), ServerFrame(Code::ActionBroadcast, ActionBroadcastPayload(action), script.SessionId));
        }
    }
    return out;
}

std::vector<Outgoing> Channel::StepWalkers(const Script& script) {
    _walkerSteps.resize(script.Walkers.size(), 0);
    std::vector<WalkEntry> poses;
    for (std::size_t i = 0; i < script.Walkers.size(); ++i) {
        const auto& walker = script.Walkers[i];
        if (_walkerSteps[i] >= walker.Path.size()) continue;
        WalkEntry pose = walker.Path[_walkerSteps[i]++];
        pose.SeatID = walker.SeatID;
        pose.IsWalking = _walkerSteps[i] < walker.Path.size();  // the last pose is the stop
        poses.push_back(pose);
    }
    std::vector<Outgoing> out;
    if (poses.empty()) return out;
    for (std::size_t from = 0; from < poses.size(); from += MaxListEntries) {
        const auto to = std::min(poses.size(), from + MaxListEntries);
        const std::vector<WalkEntry> part(poses.begin() + static_cast<std::ptrdiff_t>(from), poses.begin() + static_cast<std::ptrdiff_t>(to));
        const Bytes frame = ServerFrame(Code::WalkBroadcast, WalkBroadcastPayload(part), script.SessionId);
        for (const auto& [connection, member] : _members) out.push_back({connection, frame});
    }
    return out;
}

} // namespace QuenTools::Room
