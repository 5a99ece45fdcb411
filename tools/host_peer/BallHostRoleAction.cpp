// The user's own role actions as the host takes them ("maskedBallAction"): an action with a
// partner names a member who must be in the room; an interaction with the room itself (sitting,
// standing, the help billboard, "_peerID" 0) is taken while the user is in the room.
#include "tools/host_peer/BallHost.h"

#include <algorithm>

namespace QuenTools::Host {

std::vector<OutgoingEnvelope> BallHost::RoleAction(const std::string& func, const Json& payload) {
    const auto field = [&](const char* key) {
        const auto found = payload.is_object() ? payload.find(key) : payload.end();
        return payload.is_object() && found != payload.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
    };
    const std::int32_t peer = field("_peerID");
    const bool known = InRoom(_state.MasterID) && (peer == 0 || InRoom(peer));
    return {{BridgeType::CppResponse, AnswerName(func), known ? 0 : NotInRoom, DumpCompact(Json::object())}};
}

void BallHost::SetUnanswered(const std::string& func) {
    std::lock_guard lock(_mutex);
    if (std::find(_unanswered.begin(), _unanswered.end(), func) == _unanswered.end()) _unanswered.push_back(func);
}

} // namespace QuenTools::Host
