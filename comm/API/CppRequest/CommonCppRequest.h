// Account requests shared by every scene: the sensitive-word check and a user's account state.
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::CppRequest {

class CommonCppRequest final {
public:
    CommonCppRequest() = delete;

    [[nodiscard]] static HostCall BuildCheckSensitiveWord(const std::string& word);
    [[nodiscard]] static HostCall BuildQueryUserAccountState(int32_t userID);

    static void CheckSensitiveWord(const std::string& word);
    static void QueryUserAccountState(int32_t userID);
};

} // namespace QuenFramework::API::CppRequest
