// The signed-in user's balances from the host: a change notice with only the changed counts and
// the full answer to "getCurrencyInfo"; both update MasterManager in any scene and announce it.
// An answer that failed, or one whose balances cannot be read, changes nothing.
#pragma once

#include "comm/Bridge/BridgeDataClasses.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse {

class CurrencyCppResponse final {
public:
    CurrencyCppResponse() = delete;

    static void onCurrencyChg(int32_t result, const std::optional<Bridge::Dictionary>& info);
    static void onGetCurrencyInfo(int32_t result, const std::optional<Bridge::Dictionary>& info);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
