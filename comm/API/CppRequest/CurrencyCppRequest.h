// The currency request: the signed-in user's coin balances.
#pragma once

#include "comm/API/HostCall.h"

namespace QuenFramework::API::CppRequest {

class CurrencyCppRequest final {
public:
    CurrencyCppRequest() = delete;

    [[nodiscard]] static HostCall BuildGetCurrencyInfo();
    static void GetCurrencyInfo();
};

} // namespace QuenFramework::API::CppRequest
