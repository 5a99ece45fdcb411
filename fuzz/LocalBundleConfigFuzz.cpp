// The local asset-bundle config, read from the streaming assets and from the cache folder that
// an earlier run wrote: any text either reads as a config naming only plain file names or is
// refused, and a config that reads is written in a form that reads back the same.
#include "framework/Asset/AssetBundleFileName.h"
#include "framework/Asset/LocalAssetBundleConfig.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using QuenFramework::Asset::AssetBundleFileName;
using QuenFramework::Asset::LocalAssetBundleConfig;

namespace {

bool Same(const LocalAssetBundleConfig& a, const LocalAssetBundleConfig& b) {
    if (a.CompileDT != b.CompileDT || a.Bundles.size() != b.Bundles.size()) return false;
    for (size_t i = 0; i < a.Bundles.size(); ++i) {
        if (a.Bundles[i].BundleType != b.Bundles[i].BundleType || a.Bundles[i].BundleFileName != b.Bundles[i].BundleFileName) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = LocalAssetBundleConfig::Deserialize(text);
    if (!config) return 0;
    for (const auto& bundle : config->Bundles) {
        if (!AssetBundleFileName::IsPlain(bundle.BundleFileName)) __builtin_trap();
    }
    const auto again = LocalAssetBundleConfig::Deserialize(config->Serialize());
    if (!again || !Same(*config, *again)) __builtin_trap();
    return 0;
}
