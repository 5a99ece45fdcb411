// Where a friend application or a gift comes from, as the host's requests name it.
#pragma once

#include <cstdint>

namespace QuenFramework::API::CppRequest {

enum class ApplyFriendModule : int32_t {
    Default = 0,
    MaskedBall = 18,
};

enum class GiftGiveModule : int32_t {
    RandomMatchMore = 5,
    MatchGamePub = 24,
    DiceMatchGamePub = 25,
};

} // namespace QuenFramework::API::CppRequest
