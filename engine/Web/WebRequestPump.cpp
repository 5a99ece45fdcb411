/*
 * Drives curl's multi interface from the engine's Update and turns finished transfers into
 * completion events. A sent request's operation sits in _running, which shares ownership of it,
 * until Remove takes it out; completions wait in _completions. A pass moves the transfers on, then
 * checks time-outs, then raises what is queued, so a completion queued early in a pass goes out at
 * its end.
 */
#include "engine/Web/WebRequestPump.h"

#include "engine/Engine.h"
#include "engine/Time/Clock.h"
#include "engine/Web/WebRequest.h"
#include "engine/Web/WebRequestAsyncOperation.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace TesselEngine {

struct WebRequestPump::Multi {
    CURLM* handle = nullptr;
    // The handle is still null when curl_multi_init failed and the constructor threw, since _multi
    // is destroyed in that case too.
    ~Multi() {
        if (handle != nullptr) curl_multi_cleanup(handle);
    }
};

WebRequestPump::WebRequestPump() : _multi(std::make_unique<Multi>()) {
    static std::once_flag curlReady;
    // If the initialisation throws, the flag stays unset and the next pump constructed tries
    // again.
    std::call_once(curlReady, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl could not start");
    });
    _multi->handle = curl_multi_init();
    if (_multi->handle == nullptr) throw std::runtime_error("curl could not make a transfer pump");
    _frameToken = Engine::Current().Builtin(BuiltinSystem::Update).Subscribe([this] { Pump(); });
}

WebRequestPump::~WebRequestPump() {
    if (Engine::Exists()) Engine::Current().Builtin(BuiltinSystem::Update).Unsubscribe(_frameToken);
    // The copy keeps the operations alive and the loop valid should a Detach lead to Remove, which
    // erases from _running.
    const auto running = _running;
    for (const auto& operation : running) operation->webRequest().Detach();
    _completions.clear();
}

WebRequestPump& WebRequestPump::Current() { return Engine::Current().Service<WebRequestPump>(); }

void WebRequestPump::Start(std::shared_ptr<WebRequestAsyncOperation> operation, void* easy) {
    // Listed only after curl accepts the handle, so a throw leaves _running unchanged.
    if (curl_multi_add_handle(_multi->handle, static_cast<CURL*>(easy)) != CURLM_OK)
        throw std::runtime_error("curl could not start a transfer");
    _running.push_back(std::move(operation));
}

void WebRequestPump::Remove(WebRequest& request, void* easy) {
    curl_multi_remove_handle(_multi->handle, static_cast<CURL*>(easy));
    std::erase_if(_running, [&](const auto& operation) { return &operation->webRequest() == &request; });
}

void WebRequestPump::QueueCompletion(std::shared_ptr<WebRequestAsyncOperation> operation) {
    _completions.push_back(std::move(operation));
}

void WebRequestPump::Pump() {
    if (_running.empty() && _completions.empty()) return;
    if (!_running.empty()) {
        Perform();
        if (!_running.empty() && Clock::IsVirtual()) {
            curl_multi_poll(_multi->handle, nullptr, 0, VirtualClockIoWaitMilliseconds, nullptr);
            Perform();
        }
        ExpireTimeouts();
    }
    RaiseCompletions();
}

void WebRequestPump::Perform() {
    int stillRunning = 0;
    curl_multi_perform(_multi->handle, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi->handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Read before OnTransferDone, because curl's message does not outlive the removal of its
        // easy handle.
        const CURLcode code = message->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        if (owner != nullptr) reinterpret_cast<WebRequest*>(owner)->OnTransferDone(static_cast<int>(code));
    }
}

void WebRequestPump::ExpireTimeouts() {
    const int64_t now = Clock::Ticks();
    const auto running = _running;  // an expiry leaves the list
    for (const auto& operation : running) operation->webRequest().OnClockTick(now);
}

void WebRequestPump::RaiseCompletions() {
    // One at a time: a callback that throws leaves the rest for the next pass.
    while (!_completions.empty()) {
        // Taken off the queue before the event, so a throwing callback is not raised again, and
        // held here so the operation outlives its callbacks.
        const auto operation = std::move(_completions.front());
        _completions.pop_front();
        operation->completed().Raise(*operation);
    }
}

} // namespace TesselEngine
