#include "engine/Web/WebRequest.h"

#include "engine/Time/Clock.h"
#include "engine/Web/WebRequestAsyncOperation.h"
#include "engine/Web/WebRequestPump.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace TesselEngine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool IsTokenChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string FormEscape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
    return out;
}

void Check(CURLcode code, const char* what) {
    if (code == CURLE_OK) return;
    throw std::runtime_error(std::string("web request setup failed (") + what + "): " + curl_easy_strerror(code));
}

} // namespace

// The curl handles of one running exchange; destroyed as soon as the exchange ends.
class WebRequest::Transfer final {
public:
    explicit Transfer(WebRequest& owner) : _easy(curl_easy_init()) {
        if (_easy == nullptr) throw std::runtime_error("web request setup failed: no curl handle");
        errorBuffer[0] = '\0';
        Set(CURLOPT_PRIVATE, static_cast<void*>(&owner), "private");
        Set(CURLOPT_ERRORBUFFER, errorBuffer, "error buffer");
        Set(CURLOPT_NOSIGNAL, 1L, "no signal");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Write, "write");
        Set(CURLOPT_WRITEDATA, static_cast<void*>(&owner), "write data");
        Set(CURLOPT_HEADERFUNCTION, &Transfer::Header, "header");
        Set(CURLOPT_HEADERDATA, static_cast<void*>(&owner), "header data");
        Set(CURLOPT_FOLLOWLOCATION, 1L, "follow location");
        Set(CURLOPT_MAXREDIRS, 32L, "redirects");
    }
    ~Transfer() {
        curl_easy_cleanup(_easy);  // before the lists and the form it points at
        if (_mime != nullptr) curl_mime_free(_mime);
        if (_headers != nullptr) curl_slist_free_all(_headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    template <typename T>
    void Set(CURLoption option, T value, const char* what) {
        Check(curl_easy_setopt(_easy, option, value), what);
    }

    void AddHeaderLine(const std::string& line) {
        curl_slist* next = curl_slist_append(_headers, line.c_str());
        if (next == nullptr) throw std::runtime_error("web request setup failed: header list");
        _headers = next;
    }

    void SetMultipart(const std::vector<MultipartSection>& sections) {
        _mime = curl_mime_init(_easy);
        if (_mime == nullptr) throw std::runtime_error("web request setup failed: multipart form");
        for (const auto& section : sections) {
            curl_mimepart* part = curl_mime_addpart(_mime);
            if (part == nullptr) throw std::runtime_error("web request setup failed: multipart section");
            Check(curl_mime_name(part, section.name.c_str()), "section name");
            Check(curl_mime_data(part, section.data.data(), section.data.size()), "section data");
            if (!section.isFile) continue;
            Check(curl_mime_filename(part, section.fileName.c_str()), "section file name");
            if (!section.contentType.empty()) Check(curl_mime_type(part, section.contentType.c_str()), "section type");
        }
        Set(CURLOPT_MIMEPOST, _mime, "multipart body");
    }

    void Finalise() {
        if (_headers != nullptr) Set(CURLOPT_HTTPHEADER, _headers, "headers");
    }

    [[nodiscard]] CURL* Easy() const { return _easy; }

    char errorBuffer[CURL_ERROR_SIZE];

private:
    static std::size_t Write(char* bytes, std::size_t size, std::size_t count, void* owner) {
        return static_cast<WebRequest*>(owner)->OnBody(bytes, size * count);
    }
    static std::size_t Header(char* bytes, std::size_t size, std::size_t count, void* owner) {
        static_cast<WebRequest*>(owner)->OnHeaderLine(std::string_view(bytes, size * count));
        return size * count;
    }

    CURL* _easy;
    curl_slist* _headers = nullptr;
    curl_mime* _mime = nullptr;
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Key{}, "GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url) {
    return std::make_shared<WebRequest>(Key{}, "POST", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::PostRaw(std::string url, std::string body, std::string contentType) {
    auto request = Post(std::move(url));
    request->_bodyKind = BodyKind::Raw;
    request->_body = std::move(body);
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebFormFields& fields) {
    auto request = Post(std::move(url));
    request->_bodyKind = BodyKind::Form;
    for (const auto& [name, value] : fields) {
        if (!request->_body.empty()) request->_body += '&';
        request->_body += FormEscape(name) + "=" + FormEscape(value);
    }
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<MultipartSection> sections) {
    auto request = Post(std::move(url));
    request->_bodyKind = BodyKind::Multipart;
    request->_sections = std::move(sections);
    return request;
}

WebRequest::WebRequest(Key, std::string method, std::string url)
    : _method(std::move(method)), _url(std::move(url)), _downloadHandler(std::make_unique<DownloadHandlerBuffer>()) {}

WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (_sent) throw std::logic_error("request headers are set before sending");
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); }))
        throw std::invalid_argument("invalid request header name: " + name);
    if (value.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("invalid value of request header " + name);

    for (auto& [existing, existingValue] : _requestHeaders) {
        if (!EqualsIgnoreCase(existing, name)) continue;
        existingValue = value;
        return;
    }
    _requestHeaders.emplace_back(name, value);
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& [existing, value] : _requestHeaders) {
        if (EqualsIgnoreCase(existing, name)) return value;
    }
    return {};
}

void WebRequest::SetTimeout(int seconds) {
    if (_sent) throw std::logic_error("the time-out is set before sending");
    if (seconds < 0) throw std::invalid_argument("timeout must not be negative");
    _timeout = seconds;
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (_sent) throw std::logic_error("the download handler is set before sending");
    if (!handler) throw std::invalid_argument("handler");
    _downloadHandler = std::move(handler);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (_sent) throw std::logic_error("a web request is sent only once");
    auto& pump = WebRequestPump::Current();

    auto transfer = std::make_unique<Transfer>(*this);
    transfer->Set(CURLOPT_URL, _url.c_str(), "url");
    if (_method == "GET") transfer->Set(CURLOPT_HTTPGET, 1L, "get");
    switch (_bodyKind) {
    case BodyKind::None:
        if (_method != "POST") break;
        transfer->Set(CURLOPT_POST, 1L, "post");
        transfer->Set(CURLOPT_POSTFIELDSIZE, 0L, "post size");
        transfer->Set(CURLOPT_POSTFIELDS, "", "post body");
        break;
    case BodyKind::Raw:
    case BodyKind::Form:
        transfer->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()), "post size");
        transfer->Set(CURLOPT_POSTFIELDS, _body.data(), "post body");
        break;
    case BodyKind::Multipart:
        transfer->SetMultipart(_sections);
        break;
    }
    for (const auto& [name, value] : _requestHeaders) transfer->AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    // curl adds these on its own: a raw body without a type goes without one, and no body
    // waits for a "100 Continue" first.
    if (_bodyKind == BodyKind::Raw && GetRequestHeader("Content-Type").empty()) transfer->AddHeaderLine("Content-Type:");
    transfer->AddHeaderLine("Expect:");
    if (_timeout > 0) {
        // The engine clock decides the time-out (see OnClockTick); curl's own is only a net
        // for a clock that stands still.
        transfer->Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_timeout) * 2000L + 30000L, "timeout");
        _deadlineTicks = Clock::Ticks() + static_cast<int64_t>(_timeout) * Clock::Frequency;
    }
    transfer->Finalise();

    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    _operation = operation;
    _transfer = std::move(transfer);
    _sent = true;
    _pump = &pump;
    pump.Start(operation, _transfer->Easy());
    return operation;
}

void WebRequest::Abort() {
    if (!_sent || isDone()) return;
    Finish(WebRequestResult::ConnectionError, AbortedError);
}

float WebRequest::downloadProgress() const {
    if (_result == WebRequestResult::Success) return 1.0f;
    if (_contentLength <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(_downloadedBytes) / static_cast<double>(_contentLength)));
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    for (const auto& [existing, value] : _responseHeaders) {
        if (EqualsIgnoreCase(existing, name)) return value;
    }
    return {};
}

std::map<std::string, std::string> WebRequest::GetResponseHeaders() const {
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : _responseHeaders) {
        auto [it, inserted] = headers.emplace(name, value);
        if (!inserted) it->second += ", " + value;
    }
    return headers;
}

void WebRequest::OnTransferDone(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    curl_easy_getinfo(_transfer->Easy(), CURLINFO_RESPONSE_CODE, &_responseCode);
    if (code == CURLE_OK) {
        if (_responseCode < 400) {
            Finish(WebRequestResult::Success, {});
            return;
        }
        Finish(WebRequestResult::ProtocolError, _statusLine.empty() ? "HTTP error " + std::to_string(_responseCode) : _statusLine);
        return;
    }
    if (_handlerRefused) {
        Finish(WebRequestResult::DataProcessingError, _downloadHandler->error());
        return;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        Finish(WebRequestResult::ConnectionError, TimeoutError);
        return;
    }
    const std::string detail = _transfer->errorBuffer;
    Finish(WebRequestResult::ConnectionError, detail.empty() ? curl_easy_strerror(code) : detail);
}

void WebRequest::OnClockTick(int64_t nowTicks) {
    if (_deadlineTicks == 0 || nowTicks < _deadlineTicks) return;
    Finish(WebRequestResult::ConnectionError, TimeoutError);
}

void WebRequest::Finish(WebRequestResult result, std::string error) {
    if (isDone()) return;
    const auto self = shared_from_this();  // the pump's bookkeeping may drop the last other owner
    const bool successful = result == WebRequestResult::Success;
    if (!_downloadHandler->Complete(successful, GetResponseHeader("Content-Type")) && successful) {
        result = WebRequestResult::DataProcessingError;
        error = _downloadHandler->error();
    }
    _result = result;
    _error = std::move(error);

    WebRequestPump* pump = std::exchange(_pump, nullptr);
    if (pump == nullptr) return;
    if (auto operation = _operation.lock()) pump->QueueCompletion(std::move(operation));
    pump->Remove(*this, _transfer->Easy());
    _transfer.reset();
}

void WebRequest::Detach() {
    if (isDone()) return;
    _downloadHandler->Complete(false, {});
    _result = WebRequestResult::ConnectionError;
    _error = AbortedError;
    WebRequestPump* pump = std::exchange(_pump, nullptr);
    if (pump != nullptr && _transfer) pump->Remove(*this, _transfer->Easy());
    _transfer.reset();
}

std::size_t WebRequest::OnBody(const char* bytes, std::size_t size) {
    _downloadedBytes += size;
    if (_downloadHandler->ReceiveData(bytes, size)) return size;
    _handlerRefused = true;
    return 0;  // curl ends the transfer with a write error
}

void WebRequest::OnHeaderLine(std::string_view line) {
    line = Trim(line);
    if (line.empty()) return;
    if (line.starts_with("HTTP/")) {  // a new reply (after a redirect or a "100 Continue")
        _statusLine = std::string(line);
        _responseHeaders.clear();
        _contentLength = -1;
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    _responseHeaders.emplace_back(name, value);
    if (!EqualsIgnoreCase(name, "Content-Length")) return;
    int64_t length = -1;
    const auto [end, parsed] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (parsed == std::errc() && end == value.data() + value.size()) _contentLength = length;
}

} // namespace TesselEngine
