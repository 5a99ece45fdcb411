// The running exchange of a sent web request: done flag, download progress, and the event
// raised once on the main thread, in the frame's transfer pump, when the request is done.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Web/WebRequest.h"

#include <memory>

namespace TesselEngine {

class WebRequestAsyncOperation final {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : _request(std::move(request)) {}

    [[nodiscard]] WebRequest& webRequest() const { return *_request; }
    [[nodiscard]] const std::shared_ptr<WebRequest>& webRequestHandle() const { return _request; }
    [[nodiscard]] bool isDone() const { return _request->isDone(); }
    [[nodiscard]] float progress() const { return _request->downloadProgress(); }
    // Subscribe before the next frame: the event is raised once and not replayed.
    [[nodiscard]] Event<WebRequestAsyncOperation&>& completed() { return _completed; }

private:
    std::shared_ptr<WebRequest> _request;
    Event<WebRequestAsyncOperation&> _completed;
};

} // namespace TesselEngine
