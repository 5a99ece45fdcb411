// The thread an HTTP callback runs on.
#pragma once

#include <cstdint>

namespace QuenFramework {

enum class CallbackSchedule : int32_t {
    WorkerThread = 0,  // the HTTP service's "HttpEventLoop"
    MainThread = 1,
};

} // namespace QuenFramework
