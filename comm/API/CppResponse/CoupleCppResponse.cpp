/*
 * Passes the couple answer, with its result code, to the farm manager by way of ForwardInScene,
 * and lists that one handler for the bridge. Nothing is stored here, and a nonzero result is
 * forwarded for the manager to deal with.
 */
#include "comm/API/CppResponse/CoupleCppResponse.h"

#include "comm/API/Handlers/FarmHandlers.h"
#include "comm/API/Handlers/SceneCheck.h"
#include "comm/Bridge/BridgeDataClasses.h"

namespace QuenFramework::API::CppResponse {

void CoupleCppResponse::onQueryCouple(int32_t result, const std::optional<Model::Couple::CoupleInfo>& info) {
    API::Handlers::ForwardInScene<API::Handlers::FarmManagerHandlers>(API::Handlers::SceneNames::FarmScene, info,
                                                                [result](auto& farm, const auto& model) { farm.OnQueryCouple(result, model); });
}

std::vector<Bridge::MethodInfo> CoupleCppResponse::Methods() { return {Bridge::RecordMethod("onQueryCouple", &onQueryCouple)}; }

} // namespace QuenFramework::API::CppResponse
