// The module's per-frame hook, appended to the end of the engine's update phase: it runs the
// actions other threads queued for the main thread, then tells the per-frame subscribers, then
// samples the network reachability.
//
// Start-up calls Init once per process. HookPlayerLoop installs the hook into the engine that is
// running now; a process with one engine does that only through Init.
#pragma once

#include "engine/Core/Event.h"
#include "framework/Core/MpscQueue.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace QuenFramework {

class PlayerLoopHooker final {
public:
    using Action = std::function<void()>;
    using PlayerLoopUpdateDelegate = std::function<void()>;

    PlayerLoopHooker() = delete;

    // Records the calling thread as the main thread and installs the hook.
    static void Init();
    static void HookPlayerLoop();
    // Any thread.
    static void Add(Action action);
    [[nodiscard]] static int32_t MainThreadID();
    // Drops every queued action without running it.
    static void Unload();
    static void OnUpdate();

private:
    static Core::MpscQueue<Action> _actionQueue;
    static std::atomic<int32_t> _mainThreadID;  // 0 (no thread) until Init

public:
    // Raised once per frame, after the queued actions ran.
    static TesselEngine::Event<> PlayerLoopUpdateEvent;
};

} // namespace QuenFramework
