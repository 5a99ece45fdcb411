// The friend application. It goes out only once the user manager has answered for both users'
// names and the sender's honour, so the host gets the whole application in one request.
//
//   FriendCppRequest::AddFriend(peerID, "hi", ApplyFriendModule::Default);
#pragma once

#include "comm/API/CppRequest/RequestEnums.h"
#include "comm/API/HostCall.h"

#include <cstdint>
#include <functional>
#include <string>

namespace QuenFramework::API::CppRequest {

class FriendCppRequest final {
public:
    using BuiltCallback = std::function<void(HostCall request)>;

    FriendCppRequest() = delete;

    // Main thread. Calls onBuilt once with the complete "addFriend", inside this call when every
    // lookup is cached, else when the last lookup answers; never when one of them never answers.
    static void BuildAddFriend(int32_t userID, const std::string& remark, ApplyFriendModule applyModule, BuiltCallback onBuilt);
    static void AddFriend(int32_t userID, const std::string& remark, ApplyFriendModule applyModule);
};

} // namespace QuenFramework::API::CppRequest
