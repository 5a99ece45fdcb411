// Who is speaking in the room as the host's voice channel hears it: the members named, as long
// as they are in the room.
#include "tools/host_peer/BallHost.h"

#include <algorithm>

namespace QuenTools::Host {

std::vector<OutgoingEnvelope> BallHost::MembersSpeak(const std::vector<std::int32_t>& maskedIDs) const {
    std::lock_guard lock(_mutex);
    Json list = Json::array();
    for (const auto id : maskedIDs) {
        if (InRoom(id)) list.push_back({{"uid", id}});
    }
    if (list.empty()) return {};
    return {{BridgeType::CppResponse, "onMemberMaskedBallSpeaking", 0, DumpCompact({{"_list", list}})}};
}

} // namespace QuenTools::Host
