#include "comm/Network/Http/TesselHttpService.h"

#include "comm/Network/Http/UrlEscape.h"
#include "engine/Platform/Application.h"
#include "engine/Web/DownloadHandlerFile.h"
#include "engine/Web/WebRequest.h"
#include "engine/Web/WebRequestAsyncOperation.h"
#include "framework/Log/QuenLogger.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Utils/CryptoUtils.h"
#include "framework/Utils/Format.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_set>

namespace QuenFramework {

using Log::QuenLogger;
using TesselEngine::WebRequest;
using TesselEngine::WebRequestAsyncOperation;
using TesselEngine::WebRequestResult;
namespace fs = std::filesystem;

namespace {

// Sets each transfer's temporary file apart from every other in the process, also from an
// earlier transfer of the same URL whose copies are still being made.
std::atomic<uint64_t> transferCounter{0};

bool IsStringMap(const HttpParams& params) {
    if (!params.is_object()) return false;
    for (const auto& [key, value] : params.items()) {
        if (!value.is_string()) return false;
    }
    return true;
}

const HttpParams& FormParams(const HttpRequest& request) {
    if (!request.Params() || !IsStringMap(*request.Params()))
        throw ArgumentException("HttpRequest params must be of type Dictionary<string, string>");
    return *request.Params();
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("Could not read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TesselHttpService::TesselHttpService() : TesselHttpService(std::make_shared<Core::EventLoopTaskScheduler>("HttpEventLoop")) {}

TesselHttpService::TesselHttpService(std::shared_ptr<Core::EventLoopTaskScheduler> eventLoop)
    : _eventLoop(std::move(eventLoop)),
      _downloadTempDir((fs::path(TesselEngine::Application::TemporaryCachePath()) / "InternalDownloadTemp").string()) {
    QuenLogger::Info("HttpService()");
}

TesselHttpService::~TesselHttpService() {
    if (_progressToken.IsValid()) PlayerLoopHooker::PlayerLoopUpdateEvent.Unsubscribe(_progressToken);
}

// ---- URLs and arguments ----

std::string TesselHttpService::ParamsJsonText(const std::optional<HttpParams>& params) {
    if (!params) return "null";
    return params->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string TesselHttpService::BuildRequestUrl(const HttpRequest& request) {
    const auto& params = request.Params();
    if (!params) return request.Uri();
    switch (request.ParamType()) {
    case HttpRequestParamType::JsonWrappedInQueryString:
        return request.Uri() + "?json=" + UrlEscape::EscapeQuery(ParamsJsonText(params));
    case HttpRequestParamType::QueryString: {
        if (!IsStringMap(*params)) throw ArgumentException("HttpRequest params must be of type IDictionary<string, string>");
        std::string url = request.Uri() + "?";
        bool first = true;
        for (const auto& [key, value] : params->items()) {
            if (!first) url += "&";
            first = false;
            url += UrlEscape::EscapeQuery(key) + "=" + UrlEscape::EscapeQuery(value.get<std::string>());
        }
        return url;
    }
    default:
        return request.Uri();
    }
}

void TesselHttpService::CheckRequest(const std::shared_ptr<HttpRequest>& request) {
    if (!request || request->Uri().empty()) throw ArgumentNullException("request");
}

void TesselHttpService::CheckQueryParamType(const HttpRequest& request) {
    const auto type = request.ParamType();
    if (type != HttpRequestParamType::JsonWrappedInQueryString && type != HttpRequestParamType::QueryString)
        throw ArgumentException("HttpRequest ParamType invalid");
}

void TesselHttpService::Dispatch(Core::EventLoopTaskScheduler* loop, CallbackSchedule schedule, std::function<void()> action) {
    if (schedule == CallbackSchedule::MainThread) {
        MainThreadDispatcher::Run(std::move(action));
        return;
    }
    loop->Run(std::move(action));
}

// ---- GET, POST, upload ----

void TesselHttpService::GetString(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<std::string> callback,
                                  CallbackSchedule schedule) {
    CheckRequest(request);
    CheckQueryParamType(*request);
    const std::string url = BuildRequestUrl(*request);
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    MainThreadDispatcher::Run([weak, url, headers = request->Headers(), callback = std::move(callback), schedule] {
        auto self = weak.lock();
        if (!self) return;
        auto webRequest = WebRequest::Get(url);
        webRequest->SetTimeout(self->WebRequestTimeout());
        self->SendWebRequest(webRequest, headers, callback, schedule);
    });
}

void TesselHttpService::PostString(const std::shared_ptr<HttpRequest>& request, HttpResponseCallback<std::string> callback,
                                   CallbackSchedule schedule) {
    CheckRequest(request);
    const std::string url = BuildRequestUrl(*request);
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    MainThreadDispatcher::Run([weak, url, request = *request, callback = std::move(callback), schedule] {
        if (auto self = weak.lock()) self->SendPost(url, request, callback, schedule);
    });
}

void TesselHttpService::SendPost(const std::string& url, const HttpRequest& request, HttpResponseCallback<std::string> callback,
                                 CallbackSchedule schedule) {
    std::shared_ptr<WebRequest> webRequest;
    switch (request.ParamType()) {
    case HttpRequestParamType::JsonBody:
        webRequest = WebRequest::PostRaw(url, ParamsJsonText(request.Params()), "application/json");
        break;
    case HttpRequestParamType::FormData: {
        std::vector<TesselEngine::MultipartSection> sections;
        for (const auto& [key, value] : FormParams(request).items())
            sections.push_back(TesselEngine::MultipartSection::Field(key, value.get<std::string>()));
        webRequest = WebRequest::PostMultipart(url, std::move(sections));
        break;
    }
    case HttpRequestParamType::FormUrlEncode: {
        TesselEngine::WebFormFields fields;
        for (const auto& [key, value] : FormParams(request).items()) fields.emplace_back(key, value.get<std::string>());
        webRequest = WebRequest::PostForm(url, fields);
        break;
    }
    default:
        webRequest = WebRequest::Post(url);
        break;
    }
    webRequest->SetTimeout(WebRequestTimeout());
    SendWebRequest(webRequest, request.Headers(), std::move(callback), schedule);
}

void TesselHttpService::SendUpload(const std::string& url, const HttpRequest& request, const std::string& filePath,
                                   HttpResponseCallback<std::string> callback, CallbackSchedule schedule) {
    std::string bytes;
    try {
        bytes = ReadWholeFile(filePath);
    } catch (const std::exception& error) {
        // The file went away after the call was checked: still one answer for the caller.
        InvokeWebRequestCallback<std::string>(_eventLoop.get(), callback, schedule, false, nullptr, std::nullopt, std::string(error.what()));
        return;
    }
    std::vector<TesselEngine::MultipartSection> sections;
    sections.push_back(TesselEngine::MultipartSection::Field("file_length", std::to_string(bytes.size())));
    sections.push_back(TesselEngine::MultipartSection::Field("json", ParamsJsonText(request.Params())));
    sections.push_back(TesselEngine::MultipartSection::File("file", "file", std::move(bytes), "application/octet-stream"));
    auto webRequest = WebRequest::PostMultipart(url, std::move(sections));
    SendWebRequest(webRequest, request.Headers(), std::move(callback), schedule);
}

void TesselHttpService::SendWebRequest(const std::shared_ptr<WebRequest>& webRequest, const std::optional<HttpHeaders>& headers,
                                       HttpResponseCallback<std::string> callback, CallbackSchedule schedule) {
    if (headers) {
        for (const auto& [name, value] : *headers) webRequest->SetRequestHeader(name, value);
    }
    auto operation = webRequest->SendWebRequest();
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    operation->completed().Subscribe([weak, callback = std::move(callback), schedule](WebRequestAsyncOperation& done) {
        if (auto self = weak.lock()) self->OnWebRequestCompleted(done, callback, schedule);
    });
    _webRequestAsyncOperations.insert(std::move(operation));
}

void TesselHttpService::OnWebRequestCompleted(WebRequestAsyncOperation& operation, const HttpResponseCallback<std::string>& callback,
                                              CallbackSchedule schedule) {
    const auto& webRequest = operation.webRequest();
    try {
        if (webRequest.result() == WebRequestResult::Success) {
            auto headers = std::make_shared<const std::map<std::string, std::string>>(webRequest.GetResponseHeaders());
            InvokeWebRequestCallback<std::string>(_eventLoop.get(), callback, schedule, true, std::move(headers), webRequest.downloadHandler().text(),
                                                  std::nullopt);
        } else {
            InvokeWebRequestCallback<std::string>(_eventLoop.get(), callback, schedule, false, nullptr, std::nullopt, webRequest.error());
        }
    } catch (const std::exception& error) {
        QuenLogger::Info("{0}", std::string(error.what()));
    }
    std::erase_if(_webRequestAsyncOperations, [&](const auto& held) { return held.get() == &operation; });
}

// ---- downloads ----

void TesselHttpService::Download(const std::shared_ptr<HttpRequest>& request, const std::string& savePath,
                                 ProgressCallback progressCallback, DownloadCallback downloadCallback, CallbackSchedule schedule) {
    CheckRequest(request);
    if (savePath.empty()) throw ArgumentNullException("savePath");
    CheckQueryParamType(*request);
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    MainThreadDispatcher::Run([weak, request = *request, savePath, progressCallback = std::move(progressCallback),
                               downloadCallback = std::move(downloadCallback), schedule] {
        if (auto self = weak.lock()) self->StartDownload(request, savePath, progressCallback, downloadCallback, schedule);
    });
}

void TesselHttpService::StartDownload(const HttpRequest& request, const std::string& savePath, ProgressCallback progressCallback,
                                      DownloadCallback downloadCallback, CallbackSchedule schedule) {
    const std::string url = BuildRequestUrl(request);
    auto& slot = _downloadTaskDict[url];
    if (!slot) {
        slot = std::make_shared<TesselDownloadTask>();
        slot->Url = url;
    }
    const auto task = slot;
    task->DownloadCallbackInfos.push_back({savePath, std::move(downloadCallback), schedule});
    if (progressCallback) {
        task->ProgressCallbacks.push_back(std::move(progressCallback));
        if (++_totalProgressCallbackCount == 1) AttachProgressStep();
    }
    if (task->AsyncOperation) {
        QuenLogger::Debug("Exist the same download task, callback after waiting for the task to complete: {0}", UrlEscape::ForLog(url));
        return;
    }
    try {
        StartTransfer(task, request.Headers());
    } catch (const std::exception& error) {
        const std::string message = std::string("Download Error:Message:") + error.what();
        QuenLogger::Info(message);
        FailUnstartedTask(task, message);
    }
}

void TesselHttpService::StartTransfer(const std::shared_ptr<TesselDownloadTask>& task, const std::optional<HttpHeaders>& headers) {
    fs::create_directories(_downloadTempDir);
    task->TmpFilePath = (fs::path(_downloadTempDir) / (Utils::CryptoUtils::GetStringMD5(task->Url) + "-" +
                                                       std::to_string(transferCounter.fetch_add(1) + 1) + ".tmp"))
                            .string();
    auto webRequest = WebRequest::Get(task->Url);
    webRequest->SetDownloadHandler(std::make_unique<TesselEngine::DownloadHandlerFile>(task->TmpFilePath));
    webRequest->SetTimeout(DownloadTimeout());
    if (headers) {
        for (const auto& [name, value] : *headers) webRequest->SetRequestHeader(name, value);
    }
    auto operation = webRequest->SendWebRequest();
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    operation->completed().Subscribe([weak, url = task->Url](WebRequestAsyncOperation& done) {
        if (auto self = weak.lock()) self->OnDownloadTaskCompleted(done, url);
    });
    task->AsyncOperation = std::move(operation);
}

void TesselHttpService::FailUnstartedTask(const std::shared_ptr<TesselDownloadTask>& task, const std::string& errMsg) {
    // Left in the table, the waiters would hear nothing until someone else asked for the URL.
    _downloadTaskDict.erase(task->Url);
    ReleaseProgressCallbacks(task->ProgressCallbacks.size());
    InvokeDownloadCallbacks(_eventLoop.get(), task->DownloadCallbackInfos, DownloadResponse{false, nullptr, errMsg});
}

void TesselHttpService::ReleaseProgressCallbacks(std::size_t count) {
    _totalProgressCallbackCount -= static_cast<int>(count);
    if (_totalProgressCallbackCount < 0)
        throw ArgumentOutOfRangeException("_totalProgressCallbackCount",
                                          Utils::Format("_totalProgressCallbackCount is negative, value={0}", _totalProgressCallbackCount));
    if (_totalProgressCallbackCount == 0) DetachProgressStep();
}

void TesselHttpService::OnDownloadTaskCompleted(WebRequestAsyncOperation& operation, const std::string& url) {
    const auto found = _downloadTaskDict.find(url);
    // Gone after a cancel; or another transfer of the URL started since, which is not this one's.
    if (found == _downloadTaskDict.end() || found->second->AsyncOperation.get() != &operation) return;
    const auto task = found->second;
    _downloadTaskDict.erase(found);
    try {
        ReleaseProgressCallbacks(task->ProgressCallbacks.size());
        const auto& webRequest = operation.webRequest();
        if (webRequest.result() != WebRequestResult::Success) {
            InvokeDownloadCallbacks(_eventLoop.get(), task->DownloadCallbackInfos, DownloadResponse{false, nullptr, webRequest.error()});
            return;
        }
        auto headers = std::make_shared<const std::map<std::string, std::string>>(webRequest.GetResponseHeaders());
        _eventLoop->Run([loop = _eventLoop.get(), waiters = task->DownloadCallbackInfos, tmpPath = task->TmpFilePath,
                         headers = std::move(headers)] {
            try {
                std::unordered_set<std::string> copied;
                for (const auto& waiter : waiters) {
                    if (!copied.insert(waiter.SavePath).second) continue;
                    fs::copy_file(tmpPath, waiter.SavePath, fs::copy_options::overwrite_existing);
                }
                fs::remove(tmpPath);
            } catch (const std::exception& error) {
                InvokeDownloadCallbacks(loop, waiters, DownloadResponse{false, nullptr, std::string(error.what())});
                return;
            }
            InvokeDownloadCallbacks(loop, waiters, DownloadResponse{true, headers, std::nullopt});
        });
    } catch (const std::exception& error) {
        QuenLogger::Info("{0}", std::string(error.what()));
    }
}

void TesselHttpService::InvokeDownloadCallbacks(Core::EventLoopTaskScheduler* loop, const std::vector<DownloadCallbackInfo>& callbackInfos,
                                                DownloadResponse response) {
    const auto shared = std::make_shared<const DownloadResponse>(std::move(response));
    for (const auto& info : callbackInfos) {
        if (!info.DownloadCallback) continue;
        Dispatch(loop, info.Schedule, [callback = info.DownloadCallback, shared] { callback(*shared); });
    }
}

// ---- progress ----

void TesselHttpService::AttachProgressStep() {
    if (_progressToken.IsValid()) return;
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    _progressToken = PlayerLoopHooker::PlayerLoopUpdateEvent.Subscribe([weak] {
        if (auto self = weak.lock()) self->NotifyProgressChangedPerUpdate();
    });
}

void TesselHttpService::DetachProgressStep() {
    if (!_progressToken.IsValid()) return;
    PlayerLoopHooker::PlayerLoopUpdateEvent.Unsubscribe(_progressToken);
    _progressToken = {};
}

void TesselHttpService::NotifyProgressChangedPerUpdate() {
    if (_downloadTaskDict.empty()) return;
    // A progress callback may start or join downloads: walk a snapshot.
    std::vector<std::shared_ptr<TesselDownloadTask>> tasks;
    tasks.reserve(_downloadTaskDict.size());
    for (const auto& [url, task] : _downloadTaskDict) tasks.push_back(task);
    for (const auto& task : tasks) {
        if (!task->AsyncOperation || task->AsyncOperation->isDone() || task->ProgressCallbacks.empty()) continue;
        const float progress = task->AsyncOperation->progress();
        const float change = std::fabs(task->LastReportProgress - progress);
        if (static_cast<double>(change) <= 0.009) continue;
        const auto callbacks = task->ProgressCallbacks;
        for (const auto& callback : callbacks) callback(task->Url, progress);
        task->LastReportProgress = progress;
    }
}

// ---- cancelling ----

void TesselHttpService::CancelAll() {
    QuenLogger::Info("TesselHttpService.CancelAll");
    CancelAllWebRequests();
    CancelAllDownloadTasks();
}

void TesselHttpService::CancelAllWebRequests() {
    QuenLogger::Info("TesselHttpService.CancelAllWebRequests");
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    MainThreadDispatcher::Run([weak] {
        auto self = weak.lock();
        if (!self) return;
        const auto operations = std::move(self->_webRequestAsyncOperations);
        self->_webRequestAsyncOperations.clear();
        for (const auto& operation : operations) operation->webRequest().Abort();
    });
}

void TesselHttpService::CancelAllDownloadTasks() {
    QuenLogger::Info("TesselHttpService.CancelAllDownloadTasks");
    std::weak_ptr<TesselHttpService> weak = weak_from_this();
    MainThreadDispatcher::Run([weak] {
        auto self = weak.lock();
        if (!self) return;
        const auto tasks = std::move(self->_downloadTaskDict);
        self->_downloadTaskDict.clear();
        for (const auto& [url, task] : tasks) {
            if (task->AsyncOperation) task->AsyncOperation->webRequest().Abort();
        }
        self->_totalProgressCallbackCount = 0;
        self->DetachProgressStep();
    });
}

} // namespace QuenFramework
