// Packs the asset sources into bundle files and the bundle lists the module reads.
//
// The sources' manifest, <assets>/bundles.json, names each bundle and the folder it packs:
//   {"bundles": [{"bundle_type": 1000001, "bundle_filename": "farm_ui", "source": "local", "folder": "Bundles/Farm/UI"},
//                {"bundle_id": 1, "bundle_type": 18, "bundle_filename": "farm_vegetable", "source": "remote",
//                 "folder": "Bundles/Farm/Crop"}]}
// Every file below a bundle's folder becomes one entry named "Assets/" + its path below <assets>
// ("Assets/Bundles/Farm/UI/Texture/icon.png"), typed by its extension.
//
// Written (compressed form):
//   <streamingAssets>/AssetBundles/<bundle_filename>      local bundles, as shipped
//   <streamingAssets>/local_asset_bundles_config.json     {"compile_dt", "bundles": [{"bundle_type", "bundle_filename"}]}
//   <remote>/<bundle_filename>                            remote bundles, as the download server serves them
//   <remote>/asset_bundle_cfg.json                        the server's list: {"code": 0, "list": [{"bundle_id",
//                                                         "bundle_type", "bundle_filename", "bundle_md5",
//                                                         "required_disk_space", "file_size"}]}
// compile_dt is drawn from the local bundles' bytes, so it changes exactly when they do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace BundlePack {

class PackError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PackOptions {
    std::filesystem::path assets;
    std::filesystem::path streamingAssets;
    std::filesystem::path remote;
};

struct PackedBundle {
    int32_t bundleType = 0;
    std::string fileName;
    bool remote = false;
    size_t entryCount = 0;
    uint64_t fileSize = 0;      // compressed form
    uint64_t runtimeSize = 0;   // after recompression
    std::string md5;            // of the compressed file, lower case
};

struct PackResult {
    int64_t compileDt = 0;
    std::vector<PackedBundle> bundles;
    std::vector<PackedBundle> outfits;  // the character outfits' bundles (OutfitPacker.h)
};

// Throws PackError with a readable reason: bad manifest, a bundle file name that is not one plain
// path component, a folder outside <assets>, duplicate types or names, an image that does not
// decode, a file that cannot be read or written.
PackResult Pack(const PackOptions& options);

} // namespace BundlePack
