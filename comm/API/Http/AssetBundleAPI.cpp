/*
 * Fetches the bundle list from the Uws address and builds bundle file addresses on the UwdsCdn
 * one. Both throw to the caller, not through a callback, when no server is set.
 */
#include "comm/API/Http/AssetBundleAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "comm/Network/Http/UrlEscape.h"

namespace QuenFramework::API::Http {

void AssetBundleAPI::GetAssetBundleServerConfigs(HttpResponseCallback<Model::AssetBundleConfigList> callback) {
    Detail::GetModel(Detail::CurrentServer().Uws() + "/asset/asset_bundle_cfg", ParamsBuilder::Build(), std::move(callback));
}

std::string AssetBundleAPI::BuildAssetBundleUrl(const std::string& bundleFileName) {
    return Detail::CurrentServer().UwdsCdn() + "/assetbundle/1/" + UrlEscape::EscapePathSegment(bundleFileName, "bundleFileName");
}

} // namespace QuenFramework::API::Http
