// The gift answer. The room learns of gifts from the member notice instead, so it does nothing.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse {

class GiftCppResponse final {
public:
    GiftCppResponse() = delete;

    static void onGiveGift(int32_t result, const std::optional<Model::MaskedBallGiftInfo>& info);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
