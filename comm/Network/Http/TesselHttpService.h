// The module's one HTTP client, on the engine's web requests: GET and POST with five parameter
// encodings, replies as text or decoded JSON models, a multipart upload, downloads shared by
// URL (one transfer, each caller its own copy), per-frame progress, and cancelling everything.
//
//   http->Get<ShopListModel>(request, [](bool ok, auto&, std::optional<ShopListModel> shop, auto err) {...},
//                            CallbackSchedule::MainThread);
//   http->Download(request, savePath, onProgress, onDone, CallbackSchedule::WorkerThread);
//
// Every operation may be called on any thread: arguments are checked (and raised) on the caller,
// the work hops to the main thread. Each callback runs exactly once on the thread its schedule
// names; only the waiters of downloads cancelled by CancelAll are never called. Made with
// std::make_shared (queued work holds it weakly).
#pragma once

#include "comm/Network/Json/HostJson.h"
#include "comm/Network/Http/CallbackSchedule.h"
#include "comm/Network/Http/HttpCallbacks.h"
#include "comm/Network/Http/HttpRequest.h"
#include "comm/Network/Http/SimpleJsonResponse.h"
#include "comm/Network/Http/TesselDownloadTask.h"
#include "engine/Core/Event.h"
#include "framework/Core/EventLoopTaskScheduler.h"
#include "framework/Core/Exceptions.h"
#include "framework/MainThreadDispatcher.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace TesselEngine {
class WebRequest;
class WebRequestAsyncOperation;
}

namespace QuenFramework {

class TesselHttpService final : public std::enable_shared_from_this<TesselHttpService> {
public:
    static constexpr int DefaultWebRequestTimeout = 10;  // seconds, every GET and POST
    static constexpr int DefaultDownloadTimeout = 300;   // seconds, a download

    // Starts its own "HttpEventLoop".
    TesselHttpService();
    explicit TesselHttpService(std::shared_ptr<Core::EventLoopTaskScheduler> eventLoop);
    ~TesselHttpService();
    TesselHttpService(const TesselHttpService&) = delete;
    TesselHttpService& operator=(const TesselHttpService&) = delete;

    [[nodiscard]] Core::EventLoopTaskScheduler& EventLoop() const { return *_eventLoop; }

    // Settings; the defaults above unless changed (tests shorten them).
    [[nodiscard]] int WebRequestTimeout() const { return _webRequestTimeout.load(); }
    void SetWebRequestTimeout(int seconds) { _webRequestTimeout.store(seconds); }
    [[nodiscard]] int DownloadTimeout() const { return _downloadTimeout.load(); }
    void SetDownloadTimeout(int seconds) { _downloadTimeout.store(seconds); }

    // The request URL: Uri, and for types 0 and 1 the query built from Params.
    [[nodiscard]] static std::string BuildRequestUrl(const HttpRequest& request);
    // The compact JSON text of parameters, in insertion order.
    [[nodiscard]] static std::string ParamsJsonText(const std::optional<HttpParams>& params);

    void Get(const std::shared_ptr<HttpRequest>& request) { Get<SimpleJsonResponse>(request, nullptr, CallbackSchedule::MainThread); }
    template <class T>
    void Get(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<T> callback, CallbackSchedule schedule);
    void GetString(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<std::string> callback,
                   CallbackSchedule schedule);

    void Post(const std::shared_ptr<HttpRequest>& request) { Post<SimpleJsonResponse>(request, nullptr, CallbackSchedule::MainThread); }
    template <class T>
    void Post(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<T> callback, CallbackSchedule schedule);
    void PostString(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<std::string> callback,
                    CallbackSchedule schedule);

    template <class T>
    void Upload(const std::shared_ptr<HttpRequest>& request, const std::string& filePath, HttpResponseCallback<T> callback,
                CallbackSchedule schedule);

    void Download(const std::shared_ptr<HttpRequest>& request, const std::string& filePath, DownloadCallback callback,
                  CallbackSchedule schedule) {
        Download(request, filePath, nullptr, std::move(callback), schedule);
    }
    void Download(const std::shared_ptr<HttpRequest>& request, const std::string& savePath,
                  ProgressCallback progressCallback, DownloadCallback downloadCallback, CallbackSchedule schedule);

    void CancelAll();

    // For tests and diagnostics; main thread.
    [[nodiscard]] std::size_t WebRequestsInFlight() const { return _webRequestAsyncOperations.size(); }
    [[nodiscard]] std::size_t DownloadTasksInFlight() const { return _downloadTaskDict.size(); }
    [[nodiscard]] int TotalProgressCallbackCount() const { return _totalProgressCallbackCount; }
    [[nodiscard]] bool IsProgressStepAttached() const { return _progressToken.IsValid(); }

private:
    static void CheckRequest(const std::shared_ptr<HttpRequest>& request);
    static void CheckQueryParamType(const HttpRequest& request);

    // The decoding step of typed replies: hands the decoded model (or the failure) on.
    template <class T>
    HttpResponseCallback<std::string> DecodeStep(HttpResponseCallback<T> callback, CallbackSchedule schedule);

    // These run on the main thread or on the loop itself; they reach the loop by plain pointer
    // so that no work of the loop ever owns the service (its last owner must not be its thread).
    template <class T>
    static void InvokeWebRequestCallback(Core::EventLoopTaskScheduler* loop, const HttpResponseCallback<T>& callback,
                                         CallbackSchedule schedule, bool successful, HttpResponseHeaders headers,
                                         std::optional<T> result, std::optional<std::string> errMsg);
    // Runs action on the thread the schedule names.
    static void Dispatch(Core::EventLoopTaskScheduler* loop, CallbackSchedule schedule, std::function<void()> action);
    static void InvokeDownloadCallbacks(Core::EventLoopTaskScheduler* loop, const std::vector<DownloadCallbackInfo>& callbackInfos,
                                        DownloadResponse response);

    void SendWebRequest(const std::shared_ptr<TesselEngine::WebRequest>& webRequest, const std::optional<HttpHeaders>& headers,
                        HttpResponseCallback<std::string> callback, CallbackSchedule schedule);
    void OnWebRequestCompleted(TesselEngine::WebRequestAsyncOperation& operation, const HttpResponseCallback<std::string>& callback,
                               CallbackSchedule schedule);
    void SendPost(const std::string& url, const HttpRequest& request, HttpResponseCallback<std::string> callback,
                  CallbackSchedule schedule);
    void SendUpload(const std::string& url, const HttpRequest& request, const std::string& filePath,
                    HttpResponseCallback<std::string> callback, CallbackSchedule schedule);

    void StartDownload(const HttpRequest& request, const std::string& savePath, ProgressCallback progressCallback,
                       DownloadCallback downloadCallback, CallbackSchedule schedule);
    void StartTransfer(const std::shared_ptr<TesselDownloadTask>& task, const std::optional<HttpHeaders>& headers);
    void FailUnstartedTask(const std::shared_ptr<TesselDownloadTask>& task, const std::string& errMsg);
    void OnDownloadTaskCompleted(TesselEngine::WebRequestAsyncOperation& operation, const std::string& url);
    void ReleaseProgressCallbacks(std::size_t count);
    void AttachProgressStep();
    void DetachProgressStep();
    void NotifyProgressChangedPerUpdate();
    void CancelAllWebRequests();
    void CancelAllDownloadTasks();

    std::shared_ptr<Core::EventLoopTaskScheduler> _eventLoop;
    std::set<std::shared_ptr<TesselEngine::WebRequestAsyncOperation>> _webRequestAsyncOperations;
    std::map<std::string, std::shared_ptr<TesselDownloadTask>> _downloadTaskDict;
    std::string _downloadTempDir;
    int _totalProgressCallbackCount = 0;
    TesselEngine::EventToken _progressToken;  // valid while the per-frame progress step is attached
    std::atomic<int> _webRequestTimeout{DefaultWebRequestTimeout};
    std::atomic<int> _downloadTimeout{DefaultDownloadTimeout};
};

template <class T>
HttpResponseCallback<std::string> TesselHttpService::DecodeStep(HttpResponseCallback<T> callback, CallbackSchedule schedule) {
    return [loop = _eventLoop.get(), callback = std::move(callback), schedule](
               bool successful, const HttpResponseHeaders& headers, std::optional<std::string> text, std::optional<std::string> errMsg) {
        if (!successful) {
            InvokeWebRequestCallback<T>(loop, callback, schedule, false, headers, std::nullopt, std::move(errMsg));
            return;
        }
        try {
            auto decoded = Network::Json::Decode<T>(text ? *text : std::string());
            if (!decoded) {
                InvokeWebRequestCallback<T>(loop, callback, schedule, false, headers, std::nullopt, decoded.Error());
                return;
            }
            InvokeWebRequestCallback<T>(loop, callback, schedule, true, headers, std::move(decoded).Value(), std::move(errMsg));
        } catch (const std::exception& error) {
            InvokeWebRequestCallback<T>(loop, callback, schedule, false, headers, std::nullopt, std::string(error.what()));
        }
    };
}

template <class T>
void TesselHttpService::InvokeWebRequestCallback(Core::EventLoopTaskScheduler* loop, const HttpResponseCallback<T>& callback,
                                                 CallbackSchedule schedule, bool successful, HttpResponseHeaders headers,
                                                 std::optional<T> result, std::optional<std::string> errMsg) {
    if (!callback) return;
    Dispatch(loop, schedule, [callback, successful, headers = std::move(headers), result = std::move(result),
                        errMsg = std::move(errMsg)]() mutable {
        callback(successful, headers, std::move(result), std::move(errMsg));
    });
}

template <class T>
void TesselHttpService::Get(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<T> callback, CallbackSchedule schedule) {
    CheckRequest(request);
    if (!callback) {
        GetString(request, nullptr, CallbackSchedule::MainThread);
        return;
    }
    GetString(request, DecodeStep<T>(std::move(callback), schedule), CallbackSchedule::WorkerThread);
}

template <class T>
void TesselHttpService::Post(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<T> callback, CallbackSchedule schedule) {
    CheckRequest(request);
    if (!callback) {
        PostString(request, nullptr, CallbackSchedule::MainThread);
        return;
    }
    PostString(request, DecodeStep<T>(std::move(callback), schedule), CallbackSchedule::WorkerThread);
}

template <class T>
void TesselHttpService::Upload(const std::shared_ptr<HttpRequest>& request, const std::string& filePath,
                               HttpResponseCallback<T> callback, CallbackSchedule schedule) {
    CheckRequest(request);
    std::error_code ec;
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, ec)) throw ArgumentNullException("filePath");
    const std::string url = BuildRequestUrl(*request);
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    MainThreadDispatcher::Run([weak, url, request = *request, filePath, step = DecodeStep<T>(std::move(callback), schedule), schedule] {
        if (auto self = weak.lock()) self->SendUpload(url, request, filePath, step, schedule);
    });
}

} // namespace QuenFramework
