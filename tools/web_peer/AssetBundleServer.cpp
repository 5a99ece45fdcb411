/*
 * Registers a JSON route for the bundle list and mounts the folder for the bundle files. The list
 * becomes the route's body at registration, so a later edit of the file does not change the
 * answer.
 */
#include "tools/web_peer/AssetBundleServer.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace QuenTools::Web {

nlohmann::json ReadAssetBundleList(const std::string& folder) {
    const std::string path = folder + "/asset_bundle_cfg.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_object()) throw std::runtime_error(path + " is not a JSON object");
    return list;
}

void ServeAssetBundles(WebPeer& peer, const std::string& folder, const std::optional<nlohmann::json>& list) {
    // A given list wins, and the folder's own list file is then not opened.
    peer.AddRoute(Route::Json(AssetBundleListPath, list ? *list : ReadAssetBundleList(folder)));
    peer.ServeFolder(AssetBundleFilePrefix, folder);
}

} // namespace QuenTools::Web
