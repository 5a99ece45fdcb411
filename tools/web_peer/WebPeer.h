// The maker's HTTP servers as a test peer on loopback, on a server thread of its own.
//
//     QuenTools::Web::WebPeer peer;
//     peer.AddRoute(QuenTools::Web::Route::Json("/farm/shop", {{"code", 0}}));
//     peer.ServeFolder("/cdn", folder);                 // files, with peer.FileMd5s("/cdn")
//     peer.Start();                                     // 127.0.0.1 on an ephemeral port
//     ... the client calls peer.BaseUrl() + "/farm/shop" ...
//     auto request = peer.WaitForRequest([](auto& r) { return r.Path == "/farm/shop"; }, 10s);
//
// Besides the scenario's routes and files it always answers:
//   /status/<code>  that status (100..599) with the text "status <code>";
//   /delay/<ms>     200 "delayed <ms>" after that many milliseconds (other requests go on);
//   /large/<bytes>  200 with LargeBody(bytes), Content-Length set;
// and 404 "no route" for anything else. Every request is captured (CapturedRequest.h).
//
// HoldRoute(path) parks the answers for that path (any path, routed or not) until Release(path)
// or Stop: before the first byte of the reply, and for /large/<bytes> after the first half of
// the body, so a client sees a partial download. Tests release answers instead of waiting on the wall clock.
#pragma once

#include "tools/web_peer/CapturedRequest.h"
#include "tools/web_peer/Scenario.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuenTools::Web {

using RequestPredicate = std::function<bool(const CapturedRequest&)>;

class WebPeer final {
public:
    static constexpr const char* StatusPrefix = "/status/";
    static constexpr const char* DelayPrefix = "/delay/";
    static constexpr const char* LargePrefix = "/large/";
    static constexpr std::size_t MaxLargeBody = 256u * 1024u * 1024u;

    WebPeer();
    ~WebPeer();
    WebPeer(const WebPeer&) = delete;
    WebPeer& operator=(const WebPeer&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one). Throws std::runtime_error when it cannot.
    void Start(std::uint16_t port = 0);
    // Releases every parked answer and stops serving; Start may be called again.
    void Stop();
    [[nodiscard]] std::uint16_t Port() const;
    [[nodiscard]] std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

    // Routes and files may change while serving.
    void SetScenario(Scenario scenario);
    void AddRoute(Route route);
    void ServeFolder(std::string prefix, std::string folder);
    // Every regular file under the prefix's folder: relative name ("a/b.bin") to lower-case MD5.
    [[nodiscard]] std::map<std::string, std::string> FileMd5s(const std::string& prefix) const;

    void HoldRoute(const std::string& path);
    void Release(const std::string& path);
    // Waits until at least count answers for the path are parked at its hold point.
    [[nodiscard]] bool WaitUntilHeld(const std::string& path, std::size_t count, std::chrono::milliseconds timeout) const;

    [[nodiscard]] std::vector<CapturedRequest> Requests() const;
    void ClearRequests();
    // The first captured request (past or future) the predicate accepts, or nothing at timeout.
    [[nodiscard]] std::optional<CapturedRequest> WaitForRequest(const RequestPredicate& predicate,
                                                                std::chrono::milliseconds timeout) const;
    [[nodiscard]] bool WaitForRequestCount(std::size_t count, std::chrono::milliseconds timeout) const;
    // Called on a server thread for every request as it is captured; set before Start.
    void SetRequestObserver(std::function<void(const CapturedRequest&)> observer);
    // Off by default: every answer says "Connection: close", so the client closes its end and
    // Stop never waits for an idle kept-alive connection to time out (a second per stop). On,
    // connections stay open between requests, as a benchmark of steady traffic wants.
    void KeepConnections(bool keep);

    // The body of /large/<size>: byte i is 'a' + i % 26.
    [[nodiscard]] static std::string LargeBody(std::size_t size);

private:
    class Server;  // the HTTP server and everything its threads share
    std::unique_ptr<Server> _server;
};

} // namespace QuenTools::Web
