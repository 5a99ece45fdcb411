/*
 * Copies a texture's pixels when the request is made and queues them until the frame counter
 * reaches their due frame; a subscription to the InputLatch system then runs the callbacks. The
 * delay is the same for each request, so the queue stays in due order and checking its front is
 * enough. Failed requests wait in the same queue and differ only in their error flag.
 */
#include "engine/Rendering/AsyncGPUReadback.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"

namespace TesselEngine {

AsyncGPUReadback::AsyncGPUReadback(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::InputLatch).Subscribe([this] { CompleteDue(); });
}

// The subscribed lambda holds this object's address, so it must not outlive the object.
AsyncGPUReadback::~AsyncGPUReadback() { _engine.Builtin(BuiltinSystem::InputLatch).Unsubscribe(_token); }

AsyncGPUReadback& AsyncGPUReadback::Current() { return Engine::Current().Service<AsyncGPUReadback>(); }

void AsyncGPUReadback::Request(const std::shared_ptr<RenderTexture>& texture, Callback callback) {
    auto& self = Current();
    Pending pending;
    // The frame counter has moved past this frame when the next one starts.
    pending.dueFrame = self._engine.FrameCount() + FramesToComplete;
    pending.callback = std::move(callback);
    auto& request = pending.request;
    // Tested before the null check, so a null texture also uses up one forced failure.
    if (self._failNext > 0) {
        --self._failNext;
        request._hasError = true;
    } else if (texture == nullptr) {
        request._hasError = true;
    } else {
        request._width = texture->width();
        request._height = texture->height();
        request._format = texture->format();
        const auto pixels = texture->Pixels();
        request._data.assign(pixels.begin(), pixels.end());
    }
    self._pending.push_back(std::move(pending));
}

void AsyncGPUReadback::FailNextRequests(int count) { Current()._failNext = count > 0 ? count : 0; }

int AsyncGPUReadback::PendingCount() { return static_cast<int>(Current()._pending.size()); }

void AsyncGPUReadback::CompleteDue() {
    // Requests made by a callback wait for their own frame.
    while (!_pending.empty() && _pending.front().dueFrame <= _engine.FrameCount()) {
        // Taken off the queue first, because the callback may itself add requests or ask for
        // PendingCount.
        Pending pending = std::move(_pending.front());
        _pending.pop_front();
        pending.request._done = true;
        if (!pending.callback) continue;
        // One throwing callback is logged and the remaining due requests still complete.
        try {
            pending.callback(pending.request);
        } catch (const std::exception& e) {
            Console::LogError(std::string("AsyncGPUReadback callback: ") + e.what());
        }
    }
}

} // namespace TesselEngine
