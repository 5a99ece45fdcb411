// An HTTP exchange run by the engine's transfer pump: a GET, or a POST with no body, a raw body,
// form-encoded fields or a multipart form; request headers; a time-out on the engine clock; a
// download handler that takes the reply body. Created, sent, aborted and completed on the main
// thread; completion is reported in the frame's pump (WebRequestPump.h), never from inside a call.
//
//   auto request = WebRequest::Get(url);
//   request->SetRequestHeader("Accept", "application/json");
//   request->SetTimeout(10);
//   auto operation = request->SendWebRequest();
//   operation->completed().Subscribe([](WebRequestAsyncOperation& op) {
//       if (op.webRequest().result() == WebRequestResult::Success) Use(op.webRequest().downloadHandler().text());
//   });
//
// Success means the exchange completed with a status below 400. Anything else (no connection,
// the time-out, an abort, a status of 400 and above, a body the handler could not take) is a
// failure with an error text.
#pragma once

#include "engine/Web/DownloadHandler.h"
#include "engine/Web/MultipartSection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TesselEngine {

class WebRequestAsyncOperation;
class WebRequestPump;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

using WebFormFields = std::vector<std::pair<std::string, std::string>>;
using WebHeaderList = std::vector<std::pair<std::string, std::string>>;

class WebRequest final : public std::enable_shared_from_this<WebRequest> {
    struct Key {};  // made only through the factories

public:
    static constexpr const char* AbortedError = "Request aborted";
    static constexpr const char* TimeoutError = "Request timeout";

    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string url);
    [[nodiscard]] static std::shared_ptr<WebRequest> Post(std::string url);
    [[nodiscard]] static std::shared_ptr<WebRequest> PostRaw(std::string url, std::string body, std::string contentType);
    // Fields in order, as an "application/x-www-form-urlencoded" body (space as "+").
    [[nodiscard]] static std::shared_ptr<WebRequest> PostForm(std::string url, const WebFormFields& fields);
    [[nodiscard]] static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<MultipartSection> sections);

    WebRequest(Key, std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    [[nodiscard]] const std::string& url() const { return _url; }
    [[nodiscard]] const std::string& method() const { return _method; }

    // Before sending. A name already set (in any letter case) is replaced. Names must be
    // non-empty tokens and values free of line breaks, or std::invalid_argument.
    void SetRequestHeader(const std::string& name, const std::string& value);
    [[nodiscard]] std::string GetRequestHeader(const std::string& name) const;

    // Seconds on the engine clock from sending to a failure with TimeoutError; 0: none.
    [[nodiscard]] int timeout() const { return _timeout; }
    void SetTimeout(int seconds);

    [[nodiscard]] DownloadHandler& downloadHandler() const { return *_downloadHandler; }
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);

    // Starts the exchange on the live engine's pump; once per request (std::logic_error after).
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Ends a running exchange as a failure with AbortedError; its completion comes in the next
    // pump. Nothing happens when the request is not running.
    void Abort();

    [[nodiscard]] bool isDone() const { return _result != WebRequestResult::InProgress; }
    [[nodiscard]] WebRequestResult result() const { return _result; }
    [[nodiscard]] const std::string& error() const { return _error; }
    [[nodiscard]] long responseCode() const { return _responseCode; }
    // Received bytes over the reply's Content-Length, 1 once successfully done; 0 while unknown.
    [[nodiscard]] float downloadProgress() const;
    [[nodiscard]] uint64_t downloadedBytes() const { return _downloadedBytes; }

    // The final reply's headers: one value by name in any letter case (empty when absent), or
    // all of them, repeated names joined with ", ".
    [[nodiscard]] std::string GetResponseHeader(const std::string& name) const;
    [[nodiscard]] std::map<std::string, std::string> GetResponseHeaders() const;

private:
    friend class WebRequestPump;
    class Transfer;  // the curl handles of a running exchange

    enum class BodyKind { None, Raw, Form, Multipart };

    // Pump side.
    void OnTransferDone(int curlCode);
    void OnClockTick(int64_t nowTicks);
    void Finish(WebRequestResult result, std::string error);
    void Detach();  // the engine goes away: end without a completion

    // Transfer side.
    std::size_t OnBody(const char* bytes, std::size_t size);
    void OnHeaderLine(std::string_view line);

    std::string _method;
    std::string _url;
    WebHeaderList _requestHeaders;
    BodyKind _bodyKind = BodyKind::None;
    std::string _body;
    std::vector<MultipartSection> _sections;
    int _timeout = 0;
    std::unique_ptr<DownloadHandler> _downloadHandler;

    bool _sent = false;
    WebRequestResult _result = WebRequestResult::InProgress;
    std::string _error;
    long _responseCode = 0;
    std::string _statusLine;
    WebHeaderList _responseHeaders;
    int64_t _contentLength = -1;
    uint64_t _downloadedBytes = 0;
    bool _handlerRefused = false;
    int64_t _deadlineTicks = 0;  // 0: no time-out

    std::unique_ptr<Transfer> _transfer;
    WebRequestPump* _pump = nullptr;  // while running
    std::weak_ptr<WebRequestAsyncOperation> _operation;
};

} // namespace TesselEngine
