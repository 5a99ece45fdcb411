// The engine's transfer pump: one curl multi handle per engine, driven on the main thread once
// per frame (the Update built-in). Each pass moves every running transfer on, ends those past
// their engine-clock time-out, and then raises the completions that are due, so completion is
// only ever reported here, on the main thread.
//
// Under the virtual clock a pass with transfers in flight waits a few milliseconds for socket
// activity, so that stepped frames do not run the clock far ahead of loopback traffic; with
// the real clock a pass never blocks.
#pragma once

#include "engine/Core/Event.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace TesselEngine {

class WebRequest;
class WebRequestAsyncOperation;

class WebRequestPump final {
public:
    static constexpr int VirtualClockIoWaitMilliseconds = 5;

    WebRequestPump();  // made by Engine::Service on the first request
    ~WebRequestPump();
    WebRequestPump(const WebRequestPump&) = delete;
    WebRequestPump& operator=(const WebRequestPump&) = delete;

    // The live engine's pump.
    [[nodiscard]] static WebRequestPump& Current();

    [[nodiscard]] std::size_t RunningCount() const { return _running.size(); }

private:
    friend class WebRequest;

    void Start(std::shared_ptr<WebRequestAsyncOperation> operation, void* easy);
    void Remove(WebRequest& request, void* easy);
    void QueueCompletion(std::shared_ptr<WebRequestAsyncOperation> operation);

    void Pump();
    void Perform();
    void ExpireTimeouts();
    void RaiseCompletions();

    struct Multi;
    std::unique_ptr<Multi> _multi;
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> _running;
    std::deque<std::shared_ptr<WebRequestAsyncOperation>> _completions;
    EventToken _frameToken;
};

} // namespace TesselEngine
