#include "comm/Network/Http/HttpUIImageWebClient.h"

#include "comm/Network/Http/TesselHttpService.h"
#include "framework/MainThreadDispatcher.h"

namespace QuenFramework {

void HttpUIImageWebClient::Run(std::function<void()> step) {
    auto http = _http.lock();
    // Without the service the step still runs, so that its outcome reaches the slot.
    if (!http) {
        step();
        return;
    }
    http->EventLoop().Run(std::move(step));
}

void HttpUIImageWebClient::Download(const std::string& uri, const std::string& filePath,
                                    std::function<void(bool successful)> onCompleted) {
    auto http = _http.lock();
    if (!http) {
        MainThreadDispatcher::Run([onCompleted = std::move(onCompleted)] { onCompleted(false); });
        return;
    }
    auto request = std::make_shared<HttpRequest>(uri, std::nullopt, std::nullopt, HttpRequestParamType::JsonWrappedInQueryString);
    http->Download(
        request, filePath, [onCompleted = std::move(onCompleted)](const DownloadResponse& response) { onCompleted(response.Successful); },
        CallbackSchedule::MainThread);
}

} // namespace QuenFramework
