// The couple answer: forwarded to the farm manager while the farm, which shows the couple, is
// loaded.
#pragma once

#include "comm/API/CppResponse/Model/Couple/CoupleInfo.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse {

class CoupleCppResponse final {
public:
    CoupleCppResponse() = delete;

    static void onQueryCouple(int32_t result, const std::optional<Model::Couple::CoupleInfo>& info);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
