// One bundle a scene needs: its type and where it comes from.
#pragma once

#include "framework/Asset/AssetBundleType.h"

#include <cstdint>

namespace QuenFramework::Asset {

struct AssetBundleInitConfig {
    int32_t BundleType = 0;  // an AssetBundleType value
    AssetBundleSource Source = AssetBundleSource::Local;
};

} // namespace QuenFramework::Asset
