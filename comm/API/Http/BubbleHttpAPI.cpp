/*
 * Requests one bubble's description through the shared GET and builds its preview address locally,
 * without a request.
 */
#include "comm/API/Http/BubbleHttpAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::Http {

void BubbleHttpAPI::GetBubbleItemInfo(int32_t bubbleID, HttpResponseCallback<Model::BubbleInfo> callback) {
    auto params = ParamsBuilder::Build();
    params["bubble_id"] = bubbleID;
    params["scale"] = 3;
    Detail::GetModel(Detail::CurrentServer().Ws() + "/bubble/item_info", std::move(params), std::move(callback));
}

std::string BubbleHttpAPI::BubblePreviewUrl(int32_t bubbleID, int32_t timestamp) {
    // The arguments fill the path in order: bubble 8 with timestamp 99 ends in "/8/99" after the
    // version. A new timestamp therefore gives a new address.
    return Utils::Format("{0}/bubble/preview/{1}/{2}/{3}", Detail::CurrentServer().WdsCdn(), ParamsBuilder::WebAPIVersion2, bubbleID,
                         timestamp);
}

} // namespace QuenFramework::API::Http
