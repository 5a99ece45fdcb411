// Members coming and going and the room's chat in the demo's ball walk: a member joins on a free
// seat and greets the room, the user answers by taps in the chat panel (with an emoji), opens the
// own masked card from the own line, answers the member's whisper in private chat, and the member
// leaves again, which ends the private chat.
#pragma once

#include "tools/host_peer/HostPeer.h"

#include <functional>

namespace TesselEngine {
class Engine;
}

namespace QuenDemo {

struct BallChatWalk {
    bool joined = false;    // the joiner's avatar stood on its seat
    bool received = false;  // the joiner's line reached the chat
    bool sent = false;      // the user's lines, public and private, came back accepted and shown
    bool left = false;      // the joiner's avatar went with him
};

[[nodiscard]] BallChatWalk RunBallChatAndMembers(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch);

} // namespace QuenDemo
