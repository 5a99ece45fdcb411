// Code and packet type names of the room-server link.
#include "tools/room_peer/Wire.h"

#include <string>

namespace QuenTools::Room {

std::string_view CodeName(std::uint16_t code) {
    switch (code) {
    case 0: return "DEF_PACK_TYPE_UNKNOWN";
    case 16000: return "DEF_PACK_TYPE_AVS_CMD_BASE";
    case 17500: return "DEF_PACK_TYPE_GRS_BASE";
    case 17501: return "DEF_CLIENT_GRS_REG_RS";
    case 17502: return "DEF_CLIENT_GRS_ALIVE";
    case 17503: return "DEF_CLIENT_GRS_ALIVE_ACK";
    case 17504: return "DEF_GRS_CLIENT_GAME_SYNC_START";
    case 17505: return "DEF_GRS_CLIENT_GAME_SYNC_END";
    case 17506: return "DEF_CLIENT_GRS_WALK_V1";
    case 17507: return "DEF_GRS_CLIENT_WALK_BROADCAST";
    case 17508: return "DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ";
    case 17509: return "DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS";
    case 17510: return "DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST";
    case 17511: return "DEF_CLIENT_GRS_ROLE_ACTION_RQ";
    case 17512: return "DEF_CLIENT_GRS_ROLE_ACTION_RS";
    case 17513: return "DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST";
    case 17514: return "DEF_CLIENT_GRS_REG_RQ_V2";
    case 17515: return "DEF_CLIENT_GRS_WALK_V2";
    case 17520: return "DEF_GRS_LGS_REG_RQ";
    case 17521: return "DEF_GRS_LGS_REG_RS";
    case 17522: return "DEF_GRS_LGS_ALIVE_ID";
    case 17523: return "DEF_LGS_GRS_JOIN_CHANNEL_RQ";
    case 17524: return "DEF_LGS_GRS_JOIN_CHANNEL_RS";
    case 17525: return "DEF_GRS_LGS_EXIT_CHANNEL_ID";
    case 17526: return "DEF_LGS_GRS_EXIT_CHANNEL_ID";
    case 17527: return "DEF_GRS_LGS_SPEAKER_VOICE_RQ";
    default: return {};
    }
}

std::string CodeText(std::uint16_t code) {
    const auto name = CodeName(code);
    return name.empty() ? std::to_string(code) : std::string(name);
}

std::string_view PacketTypeName(std::uint8_t type) {
    switch (type) {
    case 0: return "Data";
    case 32: return "Alive";
    case 64: return "AliveAck";
    default: return {};
    }
}

bool ModuleHandles(std::uint16_t code) {
    switch (code) {
    case Code::RegisterResult:
    case Code::Alive:
    case Code::AliveAck:
    case Code::SyncStart:
    case Code::SyncEnd:
    case Code::WalkBroadcast:
    case Code::SeatResult:
    case Code::SeatBroadcast:
    case Code::ActionResult:
    case Code::ActionBroadcast: return true;
    default: return false;
    }
}

} // namespace QuenTools::Room
