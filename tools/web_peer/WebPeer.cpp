#include "tools/web_peer/WebPeer.h"

#include "tools/web_peer/Md5.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace QuenTools::Web {

namespace fs = std::filesystem;

namespace {

constexpr int ServerThreads = 32;  // parked and delayed answers each hold one
constexpr std::size_t LargeChunk = 64 * 1024;
constexpr time_t KeepAliveSeconds = 1;

// A number after a built-in route's prefix, or nothing when the rest is not plain digits.
std::optional<std::size_t> Number(const std::string& path, const std::string& prefix) {
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = std::string_view(path).substr(prefix.size());
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is not a digit, so comparing the end rejects
    // "25a"; a value too large for size_t sets the error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// A served file's name must stay inside its folder: plain components, no "..", no backslash.
bool IsPlainRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // "a/b.bin" passes, while "a//b" fails on its empty middle component.
        if (part.empty() || part == "." || part == "..") return false;
        if (std::any_of(part.begin(), part.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) return false;
    }
    // getline yields no empty component after a final slash, so "a/" has to be caught here.
    return name.back() != '/';
}

void Text(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain");
}

} // namespace

// The state and work behind WebPeer, whose methods only forward here. Start and Stop touch _http
// and _thread without the mutex, so they must not run at the same time as each other.
class WebPeer::Server final {
public:
    // The thread must be joined before the members go, since destroying a joinable std::thread
    // ends the program.
    ~Server() { Stop(); }

    void Start(std::uint16_t port) {
        if (_http) throw std::runtime_error("web peer: already started");
        {
            std::lock_guard lock(_mutex);
            // Lets a stopped peer start again. Its scenario, captures and sequence count carry
            // over; its holds were cleared by Stop.
            _stopping = false;
        }
        auto http = std::make_unique<httplib::Server>();
        // httplib takes ownership of the queue it is handed.
        http->new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
        // An idle kept-alive connection holds its server thread, and Stop waits for it.
        http->set_keep_alive_timeout(KeepAliveSeconds);
        // Headers and body go out in separate writes; without this each reply waits for the
        // client's delayed acknowledgement.
        http->set_tcp_nodelay(true);
        http->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res, nullptr); });
        // These methods receive a reader instead of a finished body, so Capture can collect
        // multipart sections in the order sent.
        const auto withBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
            Handle(req, res, &reader);
        };
        http->Post(".*", withBody);
        http->Put(".*", withBody);
        http->Patch(".*", withBody);
        http->Delete(".*", withBody);

        int bound = -1;
        if (port == 0) {
            // Port 0 lets the system choose a free port; the chosen number is what Port() reports.
            bound = http->bind_to_any_port("127.0.0.1");
        } else if (http->bind_to_port("127.0.0.1", port)) {
            bound = port;
        }
        if (bound <= 0) throw std::runtime_error("web peer: cannot listen on 127.0.0.1:" + std::to_string(port));
        _port = static_cast<std::uint16_t>(bound);
        // Stored only after binding succeeded, so a Start that throws leaves the peer unstarted
        // and can be repeated.
        _http = std::move(http);
        // Ends the wait below if the server loop returns before it is seen running. It is shared
        // because the thread sets it long after this function's locals are gone.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        _thread = std::thread([server = _http.get(), finished] {
            server->listen_after_bind();
            *finished = true;
        });
        // A stop before the server loop runs would be lost and leave it serving for good.
        while (!_http->is_running() && !*finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop() {
        if (!_http) return;
        {
            // The flag is set under the mutex so that an answer about to wait cannot miss it. This
            // has to come before the join: a delayed or held answer occupies a server thread, and
            // the server loop does not end until that answer returns.
            std::lock_guard lock(_mutex);
            _stopping = true;
            _held.clear();
        }
        _changed.notify_all();
        _http->stop();
        if (_thread.joinable()) _thread.join();
        // The thread uses the server through a raw pointer, so the server may go only after the
        // join.
        _http.reset();
    }

    [[nodiscard]] std::uint16_t Port() const { return _port; }

    void SetScenario(Scenario scenario) {
        // Replaces everything, including routes and folders added one by one before this call.
        std::lock_guard lock(_mutex);
        _scenario = std::move(scenario);
    }
    void AddRoute(Route route) {
        std::lock_guard lock(_mutex);
        // Appended last, so an earlier route that matches the same request keeps answering.
        _scenario.Routes.push_back(std::move(route));
    }
    void ServeFolder(std::string prefix, std::string folder) {
        if (prefix.empty() || prefix.front() != '/') throw std::invalid_argument("web peer: a prefix starts with \"/\"");
        std::lock_guard lock(_mutex);
        _scenario.Files.push_back({std::move(prefix), std::move(folder)});
    }

    [[nodiscard]] std::map<std::string, std::string> FileMd5s(const std::string& prefix) const {
        std::string folder;
        {
            // Only the folder name is taken under the lock; hashing the files then does not block
            // requests.
            std::lock_guard lock(_mutex);
            for (const auto& mount : _scenario.Files) {
                if (mount.Prefix == prefix) folder = mount.Folder;
            }
        }
        if (folder.empty()) throw std::invalid_argument("web peer: no folder served under " + prefix);
        std::map<std::string, std::string> digests;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // Keys are relative and use forward slashes, such as "a/b.bin", the same form a
            // request has after the prefix.
            digests[fs::relative(entry.path(), folder).generic_string()] = FileMd5Hex(entry.path().string());
        }
        return digests;
    }

    void HoldRoute(const std::string& path) {
        std::lock_guard lock(_mutex);
        // A hold goes by path alone, whatever the method or query. It is a set, so holding a path
        // twice still takes one Release.
        _held.insert(path);
    }
    void Release(const std::string& path) {
        {
            std::lock_guard lock(_mutex);
            _held.erase(path);
        }
        _changed.notify_all();
    }
    [[nodiscard]] bool WaitUntilHeld(const std::string& path, std::size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        // Counts the answers parked at this moment, not those held in the past. Gate signals each
        // new one; the result is false when the timeout comes first.
        return _changed.wait_for(lock, timeout, [&] {
            const auto it = _parked.find(path);
            return it != _parked.end() && it->second >= count;
        });
    }

    [[nodiscard]] std::vector<CapturedRequest> Requests() const {
        std::lock_guard lock(_mutex);
        return _captured;
    }
    void ClearRequests() {
        std::lock_guard lock(_mutex);
        _captured.clear();
    }
    [[nodiscard]] std::optional<CapturedRequest> WaitForRequest(const RequestPredicate& predicate,
                                                                std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        std::optional<CapturedRequest> found;
        // Requests captured before the call count too, and the earliest match is returned as a
        // copy. The predicate runs with the mutex held, so it must not call back into the peer.
        _changed.wait_for(lock, timeout, [&] {
            const auto it = std::find_if(_captured.begin(), _captured.end(), predicate);
            if (it != _captured.end()) found = *it;
            return found.has_value();
        });
        return found;
    }
    [[nodiscard]] bool WaitForRequestCount(std::size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        // Counts from the last ClearRequests, whereas Sequence goes on rising across it.
        return _changed.wait_for(lock, timeout, [&] { return _captured.size() >= count; });
    }
    void KeepConnections(bool keep) { _keepConnections = keep; }

    void SetRequestObserver(std::function<void(const CapturedRequest&)> observer) {
        std::lock_guard lock(_mutex);
        _observer = std::move(observer);
    }

private:
    void Handle(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader* reader) {
        // Recorded before it is answered, so a test can see a request whose reply is still delayed
        // or held.
        const CapturedRequest captured = Record(Capture(req, reader));
        Answer(captured, res);
        // By default each reply closes its connection, so an idle client does not keep a server
        // thread occupied.
        if (!_keepConnections) res.set_header("Connection", "close");
    }

    static CapturedRequest Capture(const httplib::Request& req, const httplib::ContentReader* reader) {
        CapturedRequest captured;
        captured.Method = req.method;
        captured.Target = req.target;
        captured.Path = req.path;
        // Cut from the raw target to keep the escapes: "/a?x=1%202" gives "x=1%202", while Params
        // holds the decoded value.
        if (const auto mark = req.target.find('?'); mark != std::string::npos) captured.Query = req.target.substr(mark + 1);
        for (const auto& [key, value] : req.params) captured.Params.emplace_back(key, value);
        for (const auto& [name, value] : req.headers) {
            // The server's own notes about the connection, not headers the client sent.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
            captured.Headers.emplace_back(name, value);
        }
        if (reader == nullptr) return captured;
        if (req.is_multipart_form_data()) {
            (*reader)(
                [&](const httplib::MultipartFormData& part) {
                    // Opens a new part; its content may follow in several pieces, which the second
                    // callback appends to the part opened last.
                    captured.Parts.push_back({part.name, part.filename, part.content_type, {}});
                    return true;
                },
                [&](const char* bytes, std::size_t size) {
                    if (!captured.Parts.empty()) captured.Parts.back().Content.append(bytes, size);
                    return true;
                });
            return captured;
        }
        (*reader)([&](const char* bytes, std::size_t size) {
            captured.Body.append(bytes, size);
            return true;
        });
        return captured;
    }

    CapturedRequest Record(CapturedRequest captured) {
        std::function<void(const CapturedRequest&)> observer;
        {
            std::lock_guard lock(_mutex);
            // Numbered and stored under one lock, so the order in _captured agrees with Sequence
            // even when requests arrive in parallel.
            captured.Sequence = ++_sequence;
            _captured.push_back(captured);
            observer = _observer;
        }
        _changed.notify_all();
        // Called from a copy and without the mutex, so the observer may use the peer. It runs on
        // the request's server thread, holds up that reply while it works, and may run for several
        // requests at once.
        if (observer) observer(captured);
        return captured;
    }

    // Delay first, then the hold point (for a large body: half-way through it), then the reply.
    void Answer(const CapturedRequest& request, httplib::Response& res) {
        const auto route = FindRoute(request);
        // A matching route brings its own delay, even 0; the built-in delay path counts only when
        // no route matched.
        const auto delay = route ? std::optional<std::size_t>(route->DelayMilliseconds) : Number(request.Path, DelayPrefix);
        if (delay && *delay <= 600000 && !Delay(static_cast<int>(*delay))) return Text(res, 503, "peer stopping");
        if (!route) {
            // Taken before the general hold point, because a large body passes its own half-way
            // through.
            if (const auto size = Number(request.Path, LargePrefix); size && *size <= MaxLargeBody)
                return AnswerLarge(request.Path, *size, res);
        }
        if (!Gate(request.Path)) return Text(res, 503, "peer stopping");

        if (route) {
            res.status = route->Status;
            for (const auto& [name, value] : route->Headers) res.set_header(name, value);
            res.set_content(route->Body, route->ContentType);
            return;
        }
        if (const auto file = FindFile(request.Path)) {
            std::ifstream in(*file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            res.set_content(bytes.str(), "application/octet-stream");
            return;
        }
        // Codes below 200 are interim in HTTP and cannot end a request, so they fall through to
        // the 404, as do those above 599.
        if (const auto code = Number(request.Path, StatusPrefix); code && *code >= 200 && *code <= 599)
            return Text(res, static_cast<int>(*code), "status " + std::to_string(*code));
        // The waiting was done at the top; this only reports it. A longer delay than the limit was
        // not waited for and gets the 404.
        if (delay && *delay <= 600000) return Text(res, 200, "delayed " + std::to_string(*delay));
        Text(res, 404, "no route");
    }

    // The first half goes out at once; the second after the path's hold point.
    void AnswerLarge(const std::string& path, std::size_t size, httplib::Response& res) {
        // An empty body has no second half, so it is sent at once and ignores a hold.
        if (size == 0) return Text(res, 200, "");
        const std::size_t half = size / 2;
        // Shared because httplib calls the provider repeatedly after this function has returned,
        // and the hold point must be passed only once.
        auto gated = std::make_shared<bool>(false);
        res.set_content_provider(size, "application/octet-stream",
                                 [this, path, size, half, gated](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     if (offset >= half && !*gated) {
                                         *gated = true;
                                         // Returning false breaks off the response, so the client
                                         // sees a body shorter than announced.
                                         if (!Gate(path)) return false;
                                     }
                                     const std::size_t end = offset < half ? half : size;
                                     // Never crosses the middle, so the hold falls exactly there.
                                     // With 200000 bytes the chunks are at most 65536 and 34464,
                                     // then the hold, then the same again.
                                     const std::size_t chunk = std::min({length, end - offset, LargeChunk});
                                     std::string bytes(chunk, '\0');
                                     // Depends on the absolute offset, not the chunk, so the bytes
                                     // equal LargeBody(size) however they are split.
                                     for (std::size_t i = 0; i < chunk; ++i) bytes[i] = static_cast<char>('a' + (offset + i) % 26);
                                     return sink.write(bytes.data(), bytes.size());
                                 });
    }

    [[nodiscard]] std::optional<Route> FindRoute(const CapturedRequest& request) const {
        const std::string json = request.Param("json");
        std::lock_guard lock(_mutex);
        for (const auto& route : _scenario.Routes) {
            // Returns a copy, so the answer does not change if the scenario is replaced during its
            // delay or hold.
            if (route.Matches(request.Method, request.Path, json)) return route;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<fs::path> FindFile(const std::string& path) const {
        std::lock_guard lock(_mutex);
        for (const auto& mount : _scenario.Files) {
            // The added slash keeps a mount at "/cdn" from taking "/cdn2/a.bin".
            const std::string prefix = mount.Prefix + "/";
            if (!path.starts_with(prefix)) continue;
            const std::string name = path.substr(prefix.size());
            if (!IsPlainRelativeName(name)) continue;
            const fs::path file = fs::path(mount.Folder) / name;
            std::error_code error;
            // The error_code overload reports a missing file as false instead of throwing, and the
            // search goes on to the next mount.
            if (fs::is_regular_file(file, error)) return file;
        }
        return std::nullopt;
    }

    // False when the peer stops meanwhile.
    bool Delay(int milliseconds) {
        if (milliseconds <= 0) return true;
        std::unique_lock lock(_mutex);
        // wait_for returns the predicate's last value, so true means stopping. Notifications about
        // captures or holds only cause another check and do not shorten the delay.
        return !_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return _stopping; });
    }

    // Parks the answer while its path is held. False means that the peer is stopping, and the
    // caller must not send its normal reply.
    bool Gate(const std::string& path) {
        std::unique_lock lock(_mutex);
        if (!_held.contains(path)) return !_stopping;
        ++_parked[path];
        // Wakes WaitUntilHeld, which watches the count just raised.
        _changed.notify_all();
        _changed.wait(lock, [&] { return _stopping || !_held.contains(path); });
        --_parked[path];
        return !_stopping;
    }

    // Mutable so that the const queries and waits can lock it.
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;  // captures, holds, parked answers, stopping
    Scenario _scenario;
    std::vector<CapturedRequest> _captured;
    std::size_t _sequence = 0;
    std::set<std::string> _held;
    std::map<std::string, std::size_t> _parked;
    bool _stopping = false;
    std::function<void(const CapturedRequest&)> _observer;
    std::atomic<bool> _keepConnections = false;

    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
    std::uint16_t _port = 0;
};

WebPeer::WebPeer() : _server(std::make_unique<Server>()) {}
// Defined here because destroying the unique_ptr needs the complete Server type.
WebPeer::~WebPeer() = default;

void WebPeer::Start(std::uint16_t port) { _server->Start(port); }
void WebPeer::Stop() { _server->Stop(); }
std::uint16_t WebPeer::Port() const { return _server->Port(); }
// Useful only after Start, since the port is 0 until then.
std::string WebPeer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()); }

void WebPeer::SetScenario(Scenario scenario) { _server->SetScenario(std::move(scenario)); }
void WebPeer::AddRoute(Route route) { _server->AddRoute(std::move(route)); }
void WebPeer::ServeFolder(std::string prefix, std::string folder) { _server->ServeFolder(std::move(prefix), std::move(folder)); }
std::map<std::string, std::string> WebPeer::FileMd5s(const std::string& prefix) const { return _server->FileMd5s(prefix); }

void WebPeer::HoldRoute(const std::string& path) { _server->HoldRoute(path); }
void WebPeer::Release(const std::string& path) { _server->Release(path); }
bool WebPeer::WaitUntilHeld(const std::string& path, std::size_t count, std::chrono::milliseconds timeout) const {
    return _server->WaitUntilHeld(path, count, timeout);
}

std::vector<CapturedRequest> WebPeer::Requests() const { return _server->Requests(); }
void WebPeer::ClearRequests() { _server->ClearRequests(); }
std::optional<CapturedRequest> WebPeer::WaitForRequest(const RequestPredicate& predicate, std::chrono::milliseconds timeout) const {
    return _server->WaitForRequest(predicate, timeout);
}
bool WebPeer::WaitForRequestCount(std::size_t count, std::chrono::milliseconds timeout) const {
    return _server->WaitForRequestCount(count, timeout);
}
void WebPeer::SetRequestObserver(std::function<void(const CapturedRequest&)> observer) {
    _server->SetRequestObserver(std::move(observer));
}

void WebPeer::KeepConnections(bool keep) { _server->KeepConnections(keep); }

// The body a large answer of this size sends, for comparison: the alphabet repeated, so 28 bytes
// end in "zab".
std::string WebPeer::LargeBody(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

} // namespace QuenTools::Web
