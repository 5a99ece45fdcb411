// The couple request: who a user's partner is.
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>

namespace QuenFramework::API::CppRequest {

class CoupleCppRequest final {
public:
    CoupleCppRequest() = delete;

    [[nodiscard]] static HostCall BuildQueryCouple(int32_t userID);
    static void QueryCouple(int32_t userID);
};

} // namespace QuenFramework::API::CppRequest
