// The ball host's private lines: another member says a line to the signed-in user alone, as
// "onMemberMaskedBallSingleSms" with the signed-in user as its peer.
#include "tools/host_peer/BallHost.h"

namespace QuenTools::Host {

std::vector<OutgoingEnvelope> BallHost::MemberWhispers(std::int32_t maskedID, const std::string& content, std::int64_t sendDT) const {
    std::lock_guard lock(_mutex);
    const Json line = {{"_sendID", maskedID}, {"_peerID", _state.MasterID}, {"_mediaType", 0}, {"_content", content}, {"_sendDT", sendDT}, {"_seqID", 0}};
    return {{BridgeType::CppResponse, "onMemberMaskedBallSingleSms", 0, DumpCompact(line)}};
}

} // namespace QuenTools::Host
