// The Android runtime's UI thread, as the module reaches it: runnables handed over with
// runOnUiThread run in order once the engine's frame has ended (the UI thread takes its turn
// between frames), so the effect of a call is visible after the frame that made it.
#pragma once

#include "engine/Core/Event.h"

#include <deque>
#include <functional>

namespace TesselEngine {
class Engine;
} // namespace TesselEngine

namespace TesselEngine::Android {

class UiThread final {
public:
    explicit UiThread(Engine& engine);
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    [[nodiscard]] static UiThread& Current();

    void Post(std::function<void()> runnable);
    // Inside a runnable: the views may be touched.
    [[nodiscard]] bool IsCurrent() const { return _running; }
    [[nodiscard]] size_t PendingCount() const { return _queue.size(); }

private:
    void RunPending();

    Engine& _engine;
    std::deque<std::function<void()>> _queue;
    bool _running = false;
    EventToken _token;
};

} // namespace TesselEngine::Android
