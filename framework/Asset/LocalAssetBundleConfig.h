// "local_asset_bundles_config.json": the shipped bundles and the build stamp they were packed
// with. The shipped copy lies among the streaming assets; the local step writes a cached copy
// once every shipped bundle was recompressed.
//
//   {"compile_dt":1700000000,"bundles":[{"bundle_type":1000001,"bundle_filename":"farm_ui"}]}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuenFramework::Asset {

struct LocalAssetBundleInfo {
    int32_t BundleType = 0;        // "bundle_type"
    std::string BundleFileName;    // "bundle_filename": the same in the shipped and the cache folder
};

struct LocalAssetBundleConfig {
    int64_t CompileDT = 0;                     // "compile_dt": only compared for equality
    std::vector<LocalAssetBundleInfo> Bundles;  // "bundles": recompressed in this order

    // Nothing when the text is not JSON, not an object, has a field of the wrong type, or names
    // a bundle file that is not a single plain file name. A leading byte-order mark is skipped;
    // absent keys keep their defaults.
    [[nodiscard]] static std::optional<LocalAssetBundleConfig> Deserialize(std::string_view text);
    // Compact JSON, keys in the order "compile_dt", "bundles" ("bundle_type", "bundle_filename"),
    // preceded by a UTF-8 byte-order mark.
    [[nodiscard]] std::string Serialize() const;
};

} // namespace QuenFramework::Asset
