/*
 * Requests a gift product's description and builds its image address from ID, size and timestamp.
 */
#include "comm/API/Http/GiftHttpAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "comm/Network/Http/UrlEscape.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::Http {

void GiftHttpAPI::GetGiftItemInfo(int32_t productID, HttpResponseCallback<Model::GiftProductInfo> callback) {
    auto params = ParamsBuilder::Build();
    params["product_id"] = productID;
    Detail::GetModel(Detail::CurrentServer().Ws() + "/gift/item_info", std::move(params), std::move(callback));
}

std::string GiftHttpAPI::BuildGiftUrl(int32_t productID, int32_t timestamp, const std::string& size) {
    // Product 5, size "s" and timestamp 9 end in "/static/5/s/9". Only the size is escaped, as it
    // is free text while the others are integers.
    return Utils::Format("{0}/gift/product/{1}/static/{2}/{3}/{4}", Detail::CurrentServer().WdsCdn(), ParamsBuilder::WebAPIVersion1,
                         productID, UrlEscape::EscapePathSegment(size, "size"), timestamp);
}

} // namespace QuenFramework::API::Http
