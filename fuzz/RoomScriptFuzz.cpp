// The room peer's script files, which tests and users write by hand: any text either reads as a
// script or is refused with a ScriptError naming what is wrong, and the sync of a script that
// reads can be framed as the peer would send it.
#include "tools/room_peer/Packets.h"
#include "tools/room_peer/Script.h"
#include "tools/room_peer/Wire.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace QuenTools::Room;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Script script;
    try {
        script = Script::Parse(text);
    } catch (const ScriptError& error) {
        if (std::string_view(error.what()).empty()) __builtin_trap();
        return 0;
    }
    for (const auto& broadcast : script.Sync) {
        if (broadcast.size() > MaxListEntries) __builtin_trap();
        (void)ServerFrame(Code::WalkBroadcast, WalkBroadcastPayload(broadcast), script.SessionId);
    }
    return 0;
}
