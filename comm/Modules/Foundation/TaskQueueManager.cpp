/*
 * Keeps two independent guards, both by integer key. DoTaskInQueue holds a key in the timed holder
 * until RemoveTask or the time limit frees it, while the two-argument IsExitTask compares
 * timestamps and never looks at the holder.
 */
#include "comm/Modules/Foundation/TaskQueueManager.h"

#include "framework/GlobalWheelTimer.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/DateUtils.h"

#include <chrono>
#include <vector>

namespace Modules::Foundation {

using QuenFramework::Log::QuenLogger;

TaskQueueManager::TaskQueueManager() : TaskQueueManager(QuenFramework::GlobalWheelTimer::Current()) {}

TaskQueueManager::TaskQueueManager(QuenFramework::Timer::ITimer& timer) : _taskHolder(timer, std::chrono::seconds(TimeoutSeconds)) {}

void TaskQueueManager::DoTaskInQueue(int32_t key, Action task, TaskCallBack callBack) {
    if (_taskHolder.ContainsKey(key)) {
        QuenLogger::Info("====DoTaskInQueue Key={0} Exist", key);
        return;
    }
    (void)_taskHolder.StartTimeoutTask(key, std::move(callBack));
    // Runs after the key is taken, so a task that calls RemoveTask itself finds its own entry.
    if (task) task();
}

void TaskQueueManager::RemoveTask(int32_t key) {
    std::vector<TaskCallBack> callBacks;
    if (!_taskHolder.TryCancel(key, callBacks)) return;
    for (auto& callBack : callBacks) callBack();
}

bool TaskQueueManager::IsExitTask(int32_t key) const { return _taskHolder.ContainsKey(key); }

bool TaskQueueManager::IsExitTask(int32_t key, int32_t interval) {
    const auto now = static_cast<double>(QuenFramework::Utils::DateUtils::GetTimestamp());
    // With interval 3 and a pass at 100, a call at 102 is held back and leaves the stamp alone;
    // one at 103 passes and stores 103.
    if (auto it = _timeStamps.find(key); it != _timeStamps.end() && now - it->second < interval) return true;
    _timeStamps[key] = now;
    return false;
}

void TaskQueueManager::OnDestroy() {
    GlobalManager::OnDestroy();
    _timeStamps.clear();
}

} // namespace Modules::Foundation
