/*
 * Registers a single callback, onGiveGift, whose body is empty, so the bridge knows the name while
 * nothing changes.
 */
#include "comm/API/CppResponse/GiftCppResponse.h"

#include "comm/Bridge/BridgeDataClasses.h"

namespace QuenFramework::API::CppResponse {

void GiftCppResponse::onGiveGift(int32_t, const std::optional<Model::MaskedBallGiftInfo>&) {}

std::vector<Bridge::MethodInfo> GiftCppResponse::Methods() { return {Bridge::RecordMethod("onGiveGift", &onGiveGift)}; }

} // namespace QuenFramework::API::CppResponse
