/*
 * Adapts the HTTP layer to the function table that the asset-bundle repository calls. The list
 * request goes through AssetBundleAPI, and its reply is converted to the repository's own types;
 * downloads go straight to the HTTP service. The two report failure differently: list errors and a
 * vanished service arrive through callbacks, while a refused bundle name throws from
 * BuildAssetBundleUrl.
 */
#include "comm/API/Http/AssetBundleRemoteServices.h"

#include "comm/API/Http/AssetBundleAPI.h"
#include "comm/Network/Http/TesselHttpService.h"

#include <exception>
#include <string>
#include <utility>

namespace QuenFramework::API::Http {

namespace {

// Copies the server's code without judging it, so a reply with an error code still reaches the
// repository as a successful call.
Asset::AssetBundleServerConfigList ToRepositoryList(const Model::AssetBundleConfigList& reply) {
    Asset::AssetBundleServerConfigList list;
    list.code = reply.Code;
    // A reply without a list becomes an empty list that keeps its code.
    if (!reply.ConfigList) return list;
    for (const auto& entry : *reply.ConfigList) {
        Asset::AssetBundleServerConfig config;
        config.BundleID = entry.BundleID;
        config.BundleType = entry.BundleType;
        config.BundleFileName = entry.BundleFileName.value_or(std::string());  // an empty name is refused later
        config.BundleMD5 = entry.BundleMD5.value_or(std::string());
        config.RequiredDiskSpace = entry.RequiredDiskSpace;
        config.FileSize = entry.FileSize;
        list.ConfigList.push_back(std::move(config));
    }
    return list;
}

} // namespace

Asset::RemoteAssetBundleServices MakeAssetBundleRemoteServices(std::weak_ptr<TesselHttpService> http) {
    using Services = Asset::RemoteAssetBundleServices;
    Services services;
    services.GetAssetBundleServerConfigs = [](Services::ServerConfigsCallback callback) {
        try {
            // The callback is copied into the inner lambda, not moved: the catch block below still
            // needs it if the request throws before it is sent.
            AssetBundleAPI::GetAssetBundleServerConfigs(
                [callback](bool successful, const HttpResponseHeaders&, std::optional<Model::AssetBundleConfigList> reply,
                           std::optional<std::string> errMsg) {
                    // A request can succeed and still bring no model; that counts as a failure,
                    // with "empty reply" when there is no other message.
                    if (!successful || !reply) {
                        callback(false, {}, errMsg.value_or("empty reply"));
                        return;
                    }
                    callback(true, ToRepositoryList(*reply), "");
                });
        } catch (const std::exception& e) {
            // No server address yet, no HTTP service: to the repository the list did not come.
            callback(false, {}, e.what());
        }
    };
    services.BuildAssetBundleUrl = [](const std::string& bundleFileName) { return AssetBundleAPI::BuildAssetBundleUrl(bundleFileName); };
    services.Download = [http = std::move(http)](const std::string& url, const std::string& savePath, Services::DownloadProgressCallback onProgress,
                                                 Services::DownloadCallback onDownloaded) {
        // Holding only a weak pointer keeps this table from prolonging the service's life; the
        // lock keeps it alive while the download is being started.
        auto service = http.lock();
        if (!service) {
            // Reported at once on the calling thread, unlike a finished download, which reports on
            // the worker thread.
            onDownloaded(false, "the HTTP service is gone");
            return;
        }
        auto request = std::make_shared<HttpRequest>(url, std::nullopt);
        ProgressCallback progress = nullptr;
        // Wrapped only when the repository wants progress; otherwise the service gets a null
        // callback instead of a wrapper around an empty one.
        if (onProgress) progress = [onProgress = std::move(onProgress)](const std::string&, float value) { onProgress(value); };
        service->Download(
            request, savePath, std::move(progress),
            [onDownloaded = std::move(onDownloaded)](const DownloadResponse& response) {
                onDownloaded(response.Successful, response.ErrMsg.value_or(std::string()));
            },
            CallbackSchedule::WorkerThread);
    };
    return services;
}

} // namespace QuenFramework::API::Http
