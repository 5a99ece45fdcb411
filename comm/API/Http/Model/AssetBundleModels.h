// The server's list of downloadable asset bundles.
#pragma once

#include "comm/Network/Http/SimpleJsonResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::Http::Model {

// One entry of AssetBundleConfigList. It is an element and not a reply of its own, so it has no
// SimpleJsonResponse base and describes just its own fields.
struct AssetBundleServerConfig final {
    int32_t BundleID = 0;
    // Held as a plain number, so a value without an enumerator is kept as it came.
    int32_t BundleType = 0;  // an AssetBundleType value
    std::optional<std::string> BundleFileName;
    std::optional<std::string> BundleMD5;
    // The sizes are 64-bit because int32_t ends at 2147483647.
    int64_t RequiredDiskSpace = 0;
    int64_t FileSize = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("BundleID", "bundle_id", r.BundleID);
        v("BundleType", "bundle_type", r.BundleType);
        v("BundleFileName", "bundle_filename", r.BundleFileName);
        v("BundleMD5", "bundle_md5", r.BundleMD5);
        v("RequiredDiskSpace", "required_disk_space", r.RequiredDiskSpace);
        v("FileSize", "file_size", r.FileSize);
    }
};

struct AssetBundleConfigList final : SimpleJsonResponse {
    // No value means the list was not filled in, which differs from a list with no bundles.
    std::optional<std::vector<AssetBundleServerConfig>> ConfigList;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("ConfigList", "list", r.ConfigList);
    }
};

} // namespace QuenFramework::API::Http::Model
