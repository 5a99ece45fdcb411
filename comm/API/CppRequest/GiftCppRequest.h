// Giving a gift to another user; the sender's name comes from the user manager's cache only.
#pragma once

#include "comm/API/CppRequest/RequestEnums.h"
#include "comm/API/HostCall.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::CppRequest {

class GiftCppRequest final {
public:
    GiftCppRequest() = delete;

    // "_userName" is "" when the signed-in user's card is not cached; no lookup is made.
    [[nodiscard]] static HostCall BuildSendGift(int32_t productID, int32_t toUser, const std::string& recverName,
                                                GiftGiveModule giveModule);
    static void SendGift(int32_t productID, int32_t toUser, const std::string& recverName, GiftGiveModule giveModule);
};

} // namespace QuenFramework::API::CppRequest
