// The module's bundle server as the web peer plays it: the server's bundle list and the bundle
// files of a folder packed by bundle_pack (its asset_bundle_cfg.json and one file per remote
// bundle), at the addresses the module asks for them.
//
//     QuenTools::Web::WebPeer peer;
//     QuenTools::Web::ServeAssetBundles(peer, QUEN_REMOTE_ASSET_BUNDLES_DIR);
//     peer.Start();
//     ... every endpoint kind of the module at peer.BaseUrl() ...
#pragma once

#include "tools/web_peer/WebPeer.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace QuenTools::Web {

inline constexpr const char* AssetBundleListPath = "/asset/asset_bundle_cfg";  // on the Uws endpoint
inline constexpr const char* AssetBundleFilePrefix = "/assetbundle/1";         // on the UwdsCdn endpoint

// The list the folder's asset_bundle_cfg.json holds. Throws std::runtime_error when it cannot
// be read or parsed.
[[nodiscard]] nlohmann::json ReadAssetBundleList(const std::string& folder);

// Adds the list route (the given list, or the folder's own) and the folder's files.
void ServeAssetBundles(WebPeer& peer, const std::string& folder, const std::optional<nlohmann::json>& list = std::nullopt);

} // namespace QuenTools::Web
