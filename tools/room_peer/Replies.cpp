// The scripted answers of the room server.
#include "tools/room_peer/Replies.h"

namespace QuenTools::Room {

namespace {

void AnswerRegistration(const Script& script, const ReceivedFrame& frame, const RegisterRequest& request, ConnectionState& state,
                        std::vector<Bytes>& replies) {
    const auto& registration = script.Registration;
    if (!registration.Answer) return;
    const bool matches = RegistrationMatches(registration, frame, request);
    const std::int32_t result = matches ? registration.Result : registration.FailureResult;
    replies.push_back(ServerFrame(Code::RegisterResult, ResultPayload(result), script.SessionId));
    if (result != Result::Success) return;
    state.Seat = request.SeatID;
    if (!registration.SyncOnSuccess) return;
    replies.push_back(ServerFrame(Code::SyncStart, {}, script.SessionId));
    for (const auto& broadcast : script.Sync) replies.push_back(ServerFrame(Code::WalkBroadcast, WalkBroadcastPayload(broadcast), script.SessionId));
    replies.push_back(ServerFrame(Code::SyncEnd, {}, script.SessionId));
}

void AnswerSeat(const Script& script, const SeatRequest& request, const ConnectionState& state, std::vector<Bytes>& replies) {
    if (!script.Seat.Result) return;
    replies.push_back(ServerFrame(Code::SeatResult, ResultPayload(*script.Seat.Result), script.SessionId));
    if (*script.Seat.Result != Result::Success || !script.Seat.Broadcast) return;
    const SeatEntry entry{state.Seat.value_or(0), request.ActionType, request.ObjectID};
    replies.push_back(ServerFrame(Code::SeatBroadcast, SeatBroadcastPayload({entry}), script.SessionId));
}

void AnswerAction(const Script& script, const ActionRequest& request, const ConnectionState& state, std::vector<Bytes>& replies) {
    if (!script.Action.Result) return;
    replies.push_back(ServerFrame(Code::ActionResult, ResultPayload(*script.Action.Result), script.SessionId));
    if (*script.Action.Result != Result::Success || !script.Action.Broadcast) return;
    const MemberAction action{state.Seat.value_or(0), request.PeerSeatID, request.ActionID};
    replies.push_back(ServerFrame(Code::ActionBroadcast, ActionBroadcastPayload(action), script.SessionId));
}

} // namespace

bool RegistrationMatches(const RegistrationScript& expected, const ReceivedFrame& frame, const RegisterRequest& request) {
    if (expected.SessionId && frame.SessionId != expected.SessionId) return false;
    if (expected.ChannelID && request.ChannelID != *expected.ChannelID) return false;
    if (expected.UserID && request.UserID != *expected.UserID) return false;
    return true;
}

std::vector<Bytes> ScriptedReplies(const Script& script, bool autoAliveAck, const ReceivedFrame& frame, ConnectionState& state) {
    std::vector<Bytes> replies;
    if (!frame.IsClean()) return replies;
    if (frame.Is(Code::Alive) && autoAliveAck) replies.push_back(ServerFrame(Code::AliveAck, {}, script.SessionId));
    if (const auto* request = frame.As<RegisterRequest>()) AnswerRegistration(script, frame, *request, state, replies);
    if (const auto* request = frame.As<SeatRequest>()) AnswerSeat(script, *request, state, replies);
    if (const auto* request = frame.As<ActionRequest>()) AnswerAction(script, *request, state, replies);
    return replies;
}

} // namespace QuenTools::Room
