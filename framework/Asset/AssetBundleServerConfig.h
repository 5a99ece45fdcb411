// The server's record of one downloadable bundle and its list, as the bundle-list reply
// carries them ("bundle_id", "bundle_type", "bundle_filename", "bundle_md5",
// "required_disk_space", "file_size"; the list under "list", success when "code" is 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QuenFramework::Asset {

struct AssetBundleServerConfig {
    int32_t BundleID = 0;
    int32_t BundleType = 0;         // an AssetBundleType value
    std::string BundleFileName;     // on the download server and in the asset-bundle folder
    std::string BundleMD5;          // hexadecimal MD5 of the downloaded file, either letter case
    int64_t RequiredDiskSpace = 0;  // bytes needed for download and recompression
    int64_t FileSize = 0;           // download size in bytes
};

struct AssetBundleServerConfigList {
    int32_t code = 0;
    std::vector<AssetBundleServerConfig> ConfigList;
};

} // namespace QuenFramework::Asset
