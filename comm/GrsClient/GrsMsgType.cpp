#include "comm/GrsClient/GrsMsgType.h"

namespace QuenFramework::GrsClient {

namespace {

std::string_view KnownName(GrsMsgType type) {
    switch (type) {
    case GrsMsgType::DEF_PACK_TYPE_UNKNOWN: return "DEF_PACK_TYPE_UNKNOWN";
    case GrsMsgType::DEF_PACK_TYPE_AVS_CMD_BASE: return "DEF_PACK_TYPE_AVS_CMD_BASE";
    case GrsMsgType::DEF_PACK_TYPE_GRS_BASE: return "DEF_PACK_TYPE_GRS_BASE";
    case GrsMsgType::DEF_CLIENT_GRS_REG_RS: return "DEF_CLIENT_GRS_REG_RS";
    case GrsMsgType::DEF_CLIENT_GRS_ALIVE: return "DEF_CLIENT_GRS_ALIVE";
    case GrsMsgType::DEF_CLIENT_GRS_ALIVE_ACK: return "DEF_CLIENT_GRS_ALIVE_ACK";
    case GrsMsgType::DEF_GRS_CLIENT_GAME_SYNC_START: return "DEF_GRS_CLIENT_GAME_SYNC_START";
    case GrsMsgType::DEF_GRS_CLIENT_GAME_SYNC_END: return "DEF_GRS_CLIENT_GAME_SYNC_END";
    case GrsMsgType::DEF_CLIENT_GRS_WALK_V1: return "DEF_CLIENT_GRS_WALK_V1";
    case GrsMsgType::DEF_GRS_CLIENT_WALK_BROADCAST: return "DEF_GRS_CLIENT_WALK_BROADCAST";
    case GrsMsgType::DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ: return "DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ";
    case GrsMsgType::DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS: return "DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS";
    case GrsMsgType::DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST: return "DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST";
    case GrsMsgType::DEF_CLIENT_GRS_ROLE_ACTION_RQ: return "DEF_CLIENT_GRS_ROLE_ACTION_RQ";
    case GrsMsgType::DEF_CLIENT_GRS_ROLE_ACTION_RS: return "DEF_CLIENT_GRS_ROLE_ACTION_RS";
    case GrsMsgType::DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST: return "DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST";
    case GrsMsgType::DEF_CLIENT_GRS_REG_RQ_V2: return "DEF_CLIENT_GRS_REG_RQ_V2";
    case GrsMsgType::DEF_CLIENT_GRS_WALK_V2: return "DEF_CLIENT_GRS_WALK_V2";
    case GrsMsgType::DEF_GRS_LGS_REG_RQ: return "DEF_GRS_LGS_REG_RQ";
    case GrsMsgType::DEF_GRS_LGS_REG_RS: return "DEF_GRS_LGS_REG_RS";
    case GrsMsgType::DEF_GRS_LGS_ALIVE_ID: return "DEF_GRS_LGS_ALIVE_ID";
    case GrsMsgType::DEF_LGS_GRS_JOIN_CHANNEL_RQ: return "DEF_LGS_GRS_JOIN_CHANNEL_RQ";
    case GrsMsgType::DEF_LGS_GRS_JOIN_CHANNEL_RS: return "DEF_LGS_GRS_JOIN_CHANNEL_RS";
    case GrsMsgType::DEF_GRS_LGS_EXIT_CHANNEL_ID: return "DEF_GRS_LGS_EXIT_CHANNEL_ID";
    case GrsMsgType::DEF_LGS_GRS_EXIT_CHANNEL_ID: return "DEF_LGS_GRS_EXIT_CHANNEL_ID";
    case GrsMsgType::DEF_GRS_LGS_SPEAKER_VOICE_RQ: return "DEF_GRS_LGS_SPEAKER_VOICE_RQ";
    }
    return {};
}

} // namespace

std::string GrsMsgTypeName(GrsMsgType type) {
    const auto name = KnownName(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

} // namespace QuenFramework::GrsClient
