// The ball host's side of what the member cards send about another member: friend applications
// from the room ("addFriend", its "_remark" the JSON text of {"md", "apply_msg"}), which the host
// passes on to the other user and keeps here, and the reports the module opens in the host app
// ("OpenMaskedBallReport" with "room_id" and "user_id"). Neither has an answer for the module.
#include "tools/host_peer/BallHost.h"

namespace QuenTools::Host {

namespace {

std::int32_t Field(const Json& payload, const char* key) {
    if (!payload.is_object()) return 0;
    const auto found = payload.find(key);
    return found != payload.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

// The application's message: the remark's "apply_msg", or the remark's text as sent when it is
// not the JSON text the module writes.
std::string ApplyMessage(const Json& payload) {
    if (!payload.is_object()) return {};
    const auto remark = payload.find("_remark");
    if (remark == payload.end() || !remark->is_string()) return {};
    const Json parsed = Json::parse(remark->get<std::string>(), nullptr, false);
    if (parsed.is_object()) {
        const auto message = parsed.find("apply_msg");
        if (message != parsed.end() && message->is_string()) return message->get<std::string>();
    }
    return remark->get<std::string>();
}

} // namespace

std::vector<OutgoingEnvelope> BallHost::AddFriend(const Json& payload) {
    _state.FriendApplications.push_back({Field(payload, "_friendID"), Field(payload, "_applyModule"), ApplyMessage(payload)});
    return {};
}

void BallHost::AnswerOperation(const std::string& opName, const Json& data) {
    if (opName != "OpenMaskedBallReport") return;
    std::lock_guard lock(_mutex);
    _state.Reports.push_back({Field(data, "room_id"), Field(data, "user_id")});
}

} // namespace QuenTools::Host
