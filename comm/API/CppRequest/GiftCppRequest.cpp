/*
 * Builds and sends a gift of one product from the signed-in user. The recipient's name is supplied
 * by the caller, while the sender's is taken from the user cache.
 */
#include "comm/API/CppRequest/GiftCppRequest.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/IUserLookup.h"
#include "comm/API/HostLink.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;
using API::Handlers::IUserLookup;

HostCall GiftCppRequest::BuildSendGift(int32_t productID, int32_t toUser, const std::string& recverName, GiftGiveModule giveModule) {
    Json userName = "";
    if (const auto* users = API::Handlers::FeatureRegistry<IUserLookup>::Get()) {
        // Stays empty when no lookup is registered or no card is cached; the gift is sent either
        // way, unlike joining the masked ball.
        if (const auto card = users->TryGetUserCard(HostLink::Master().UserID)) userName = Text(card->UserName);
    }
    // "_productCnt" is fixed at 1, so giving several means several requests.
    return {"giveGift", Json{{"_userName", std::move(userName)},
                             {"_recverID", toUser},
                             {"_productID", productID},
                             {"_productCnt", 1},
                             {"_giveModule", static_cast<int32_t>(giveModule)},
                             {"_recverName", recverName},
                             {"_exInfo", ""}}};
}

void GiftCppRequest::SendGift(int32_t productID, int32_t toUser, const std::string& recverName, GiftGiveModule giveModule) {
    HostLink::SendCppRequest(BuildSendGift(productID, toUser, recverName, giveModule));
}

} // namespace QuenFramework::API::CppRequest
