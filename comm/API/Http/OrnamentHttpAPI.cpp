/*
 * Requests one ornament's description and formats the address of an ornament image. Only the
 * request uses the common parameters and a callback.
 */
#include "comm/API/Http/OrnamentHttpAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::Http {

void OrnamentHttpAPI::GetOrnamentInfo(int32_t ornamentID, HttpResponseCallback<Model::OrnamentInfo> callback) {
    auto params = ParamsBuilder::Build();
    params["ornament_id"] = ornamentID;
    params["scale"] = 3;
    Detail::GetModel(Detail::CurrentServer().Ws() + "/ornament/item_info", std::move(params), std::move(callback));
}

std::string OrnamentHttpAPI::BuildPreviewUrl(int32_t ornamentID, int32_t index, int32_t timestamp) {
    // The timestamp comes last: ornament 12, index 1 and timestamp 500 give
    // /ornament/3/12/1/image/android/xxhdpi/500 after the host.
    return Utils::Format("{0}/ornament/{1}/{2}/{3}/image/android/xxhdpi/{4}", Detail::CurrentServer().WdsCdn(), ParamsBuilder::WebAPIVersion3,
                         ornamentID, index, timestamp);
}

} // namespace QuenFramework::API::Http
