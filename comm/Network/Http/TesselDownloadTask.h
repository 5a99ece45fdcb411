// The one transfer of one URL and everyone waiting for it.
#pragma once

#include "comm/Network/Http/HttpCallbacks.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {
class WebRequestAsyncOperation;
}

namespace QuenFramework {

struct TesselDownloadTask final {
    std::string Url;  // also the task's key
    std::vector<ProgressCallback> ProgressCallbacks;
    std::vector<DownloadCallbackInfo> DownloadCallbackInfos;
    std::string TmpFilePath;
    std::shared_ptr<TesselEngine::WebRequestAsyncOperation> AsyncOperation;  // null until started
    float LastReportProgress = -1;
};

} // namespace QuenFramework
