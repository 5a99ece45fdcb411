// The remote step's HTTP side, as the asset-bundle repository asks for it: the server's bundle
// list through AssetBundleAPI and the bundle files through the HTTP service's downloads, their
// completion on the service's worker thread (where the repository tests the MD5).
#pragma once

#include "framework/Asset/RemoteAssetBundleServices.h"

#include <memory>

namespace QuenFramework {
class TesselHttpService;
}

namespace QuenFramework::API::Http {

// Downloads go through http while it exists; afterwards they fail at once.
[[nodiscard]] Asset::RemoteAssetBundleServices MakeAssetBundleRemoteServices(std::weak_ptr<TesselHttpService> http);

} // namespace QuenFramework::API::Http
