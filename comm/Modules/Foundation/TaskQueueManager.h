// A per-key guard for actions that must not overlap (the masked-ball seat change): one task per
// key at a time, freed by RemoveTask or after 5 s; and a throttle by key and interval.
//
//   tasks.DoTaskInQueue(10003, [] { SendSeatRequest(); }, [] { OnSeatDone(); });
//   tasks.RemoveTask(10003);                      // when the seat animation ends
//   if (tasks.IsExitTask(key, 3)) return;         // too soon since the last one let through
#pragma once

#include "framework/GlobalManagerCenter.h"
#include "framework/Timer/CallbackTimeoutHolder.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace Modules::Foundation {

class TaskQueueManager final : public QuenFramework::GlobalManagerCenter::GlobalManager {
public:
    using TaskCallBack = std::function<void()>;
    using Action = std::function<void()>;

    static constexpr int TimeoutSeconds = 5;

    // On the global wheel timer.
    TaskQueueManager();
    explicit TaskQueueManager(QuenFramework::Timer::ITimer& timer);

    // Main thread. A task offered while its key runs is dropped, not queued.
    void DoTaskInQueue(int32_t key, Action task, TaskCallBack callBack);
    // Ends the key's task and calls its callBack; nothing when the key does not run.
    void RemoveTask(int32_t key);
    [[nodiscard]] bool IsExitTask(int32_t key) const;
    // True when the key was let through less than `interval` seconds ago; otherwise lets it
    // through now.
    [[nodiscard]] bool IsExitTask(int32_t key, int32_t interval);

    void OnDestroy() override;

private:
    QuenFramework::Timer::CallbackTimeoutHolder<int32_t, TaskCallBack> _taskHolder;
    std::unordered_map<int32_t, double> _timeStamps;  // seconds of DateUtils.GetTimestamp
};

} // namespace Modules::Foundation
