// A bundle the image loader takes sprites from by asset path: the scenes' UI bundles. The
// application's asset-bundle proxies provide it.
#pragma once

#include "engine/Assets/AssetBundleRequest.h"

#include <memory>
#include <string_view>
#include <typeindex>

namespace QuenFramework::UI {

class ITextureAssetBundle {
public:
    virtual ~ITextureAssetBundle() = default;
    // The engine's asynchronous load of the asset as type; null once the bundle was unloaded.
    [[nodiscard]] virtual std::shared_ptr<TesselEngine::AssetBundleRequest> LoadAssetAsync(std::string_view assetPath,
                                                                                         std::type_index type) = 0;
};

} // namespace QuenFramework::UI
