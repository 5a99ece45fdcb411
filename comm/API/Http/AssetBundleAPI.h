// The server's asset-bundle list and the download address of one bundle.
#pragma once

#include "comm/API/Http/Model/AssetBundleModels.h"
#include "comm/Network/Http/HttpCallbacks.h"

#include <string>

namespace QuenFramework::API::Http {

class AssetBundleAPI final {
public:
    AssetBundleAPI() = delete;

    static void GetAssetBundleServerConfigs(HttpResponseCallback<Model::AssetBundleConfigList> callback);
    // bundleFileName comes from the server: one plain path component (ArgumentException).
    [[nodiscard]] static std::string BuildAssetBundleUrl(const std::string& bundleFileName);
};

} // namespace QuenFramework::API::Http
