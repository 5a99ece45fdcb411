#include "comm/API/CppResponse/CoupleCppResponse.h"

#include "comm/Bridge/BridgeDataClasses.h"
#include "comm/Modules/Farm/FarmHandlers.h"
#include "comm/Modules/SceneCheck.h"

namespace QuenFramework::API::CppResponse {

void CoupleCppResponse::onQueryCouple(int32_t result, const std::optional<Model::Couple::CoupleInfo>& info) {
    Modules::ForwardInScene<Modules::Farm::FarmManagerHandlers>(Modules::SceneNames::FarmScene, info,
                                                                [result](auto& farm, const auto& model) { farm.OnQueryCouple(result, model); });
}

std::vector<Bridge::MethodInfo> CoupleCppResponse::Methods() { return {Bridge::RecordMethod("onQueryCouple", &onQueryCouple)}; }

} // namespace QuenFramework::API::CppResponse
