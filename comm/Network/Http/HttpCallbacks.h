// What the HTTP service hands back: the reply callback, download progress and download outcome.
#pragma once

#include "comm/Network/Http/CallbackSchedule.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace QuenFramework {

// The reply's headers, read-only; set on success only and null on every failure, so a caller
// tells "no reply to read" from "a reply without headers".
using HttpResponseHeaders = std::shared_ptr<const std::map<std::string, std::string>>;

template <class T>
using HttpResponseCallback = std::function<void(bool successful, const HttpResponseHeaders& headers,
                                                std::optional<T> result, std::optional<std::string> errMsg)>;

using ProgressCallback = std::function<void(const std::string& uri, float progress)>;

struct DownloadResponse final {
    bool Successful = false;
    HttpResponseHeaders Headers;        // success only
    std::optional<std::string> ErrMsg;  // failure only
};

using DownloadCallback = std::function<void(const DownloadResponse& response)>;

// One caller waiting for a download.
struct DownloadCallbackInfo final {
    std::string SavePath;
    QuenFramework::DownloadCallback DownloadCallback;
    CallbackSchedule Schedule = CallbackSchedule::MainThread;
};

} // namespace QuenFramework
