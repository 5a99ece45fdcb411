// The result codes the room server puts in the Result fields; the client examines none itself.
#pragma once

#include <cstdint>

namespace QuenFramework::GrsClient {

struct ErrorCode final {
    static constexpr int32_t RET_SUCCESS = 0;
    static constexpr int32_t ERROR_CODE_GAME_BASE = 5000000;
    static constexpr int32_t ERROR_CODE_GRS_BASE = 5010000;
    static constexpr int32_t GRS_REG_FAILED_INVALID_USER = 5010001;
    static constexpr int32_t GRS_SEAT_INTERACT_ACTION_INVALID = 5010002;  // a seat request the server refuses
    static constexpr int32_t GRS_REG_FAILED_REPEAT_REQ = 5010003;
};

} // namespace QuenFramework::GrsClient
