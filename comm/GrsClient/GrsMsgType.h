// The message codes of the room-server link (an unsigned 16-bit code on the wire) and their
// names, which key the handler table and appear in log lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QuenFramework::GrsClient {

enum class GrsMsgType : int32_t {
    DEF_PACK_TYPE_UNKNOWN = 0,
    DEF_PACK_TYPE_AVS_CMD_BASE = 16000,
    DEF_PACK_TYPE_GRS_BASE = 17500,
    DEF_CLIENT_GRS_REG_RQ_V1 = 17500,
    DEF_CLIENT_GRS_REG_RS = 17501,
    DEF_CLIENT_GRS_ALIVE = 17502,
    DEF_CLIENT_GRS_ALIVE_ACK = 17503,
    DEF_GRS_CLIENT_GAME_SYNC_START = 17504,
    DEF_GRS_CLIENT_GAME_SYNC_END = 17505,
    DEF_CLIENT_GRS_WALK_V1 = 17506,
    DEF_GRS_CLIENT_WALK_BROADCAST = 17507,
    DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ = 17508,
    DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS = 17509,
    DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST = 17510,
    DEF_CLIENT_GRS_ROLE_ACTION_RQ = 17511,
    DEF_CLIENT_GRS_ROLE_ACTION_RS = 17512,
    DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST = 17513,
    DEF_CLIENT_GRS_REG_RQ_V2 = 17514,
    DEF_CLIENT_GRS_WALK_V2 = 17515,
    DEF_GRS_LGS_REG_RQ = 17520,
    DEF_GRS_LGS_REG_RS = 17521,
    DEF_GRS_LGS_ALIVE_ID = 17522,
    DEF_LGS_GRS_JOIN_CHANNEL_RQ = 17523,
    DEF_LGS_GRS_JOIN_CHANNEL_RS = 17524,
    DEF_GRS_LGS_EXIT_CHANNEL_ID = 17525,
    DEF_LGS_GRS_EXIT_CHANNEL_ID = 17526,
    DEF_GRS_LGS_SPEAKER_VOICE_RQ = 17527,
};

// The member name ("DEF_CLIENT_GRS_REG_RS"); the decimal value for a code without a name.
// 17500 carries two names and reads as the first, "DEF_PACK_TYPE_GRS_BASE".
[[nodiscard]] std::string GrsMsgTypeName(GrsMsgType type);

} // namespace QuenFramework::GrsClient
