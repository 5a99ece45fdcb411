// What the remote step needs of the HTTP layer, which lives above the framework: the server's
// bundle list, a bundle's download address, and a download to a file. The layer that owns the
// HTTP service fills these in when it wires the application (AssetBundleRepository::
// SetRemoteServices); while one is missing the remote step fails as if the network were down.
#pragma once

#include "framework/Asset/AssetBundleServerConfig.h"

#include <functional>
#include <string>

namespace QuenFramework::Asset {

struct RemoteAssetBundleServices {
    // successful is false when the request itself failed (errMsg says why); then reply is empty.
    using ServerConfigsCallback =
        std::function<void(bool successful, const AssetBundleServerConfigList& reply, const std::string& errMsg)>;
    // Download progress 0..1, on the main thread.
    using DownloadProgressCallback = std::function<void(float progress)>;
    // Once, on any thread (the HTTP service's worker thread): whether the file was saved whole.
    using DownloadCallback = std::function<void(bool successful, const std::string& errMsg)>;

    // Requests the bundle list; the answer comes on the main thread (now or in a later frame).
    std::function<void(ServerConfigsCallback callback)> GetAssetBundleServerConfigs;
    // The download address of a bundle file.
    std::function<std::string(const std::string& bundleFileName)> BuildAssetBundleUrl;
    // Fetches url into the file savePath (a request without headers or parameters).
    std::function<void(const std::string& url, const std::string& savePath, DownloadProgressCallback progressCallback,
                       DownloadCallback downloadCallback)>
        Download;
};

} // namespace QuenFramework::Asset
