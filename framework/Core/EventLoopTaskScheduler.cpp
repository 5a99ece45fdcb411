#include "framework/Core/EventLoopTaskScheduler.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

#include <asio/post.hpp>

#include <cxxabi.h>

#include <cstdlib>
#include <future>
#include <utility>
#include <typeinfo>

namespace QuenFramework::Core {

namespace {

using Log::QuenLogger;

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || name == nullptr) return type.name();
    return name.get();
}

// C++ keeps no stack of a thrown exception; its dynamic type and text are what identifies it.
void LogTaskFailure(const std::exception& error) {
    QuenLogger::Error(TypeName(typeid(error)) + ": " + error.what());
}

} // namespace

bool EventLoopTaskScheduler::Task::TryExecute() {
    if (_started.exchange(true)) return false;
    _action();
    return true;
}

EventLoopTaskScheduler::EventLoopTaskScheduler()
    : EventLoopTaskScheduler("EventLoopTaskScheduler_" + std::to_string(_sThreadNum.fetch_add(1)), Counted{}) {}

EventLoopTaskScheduler::EventLoopTaskScheduler(std::string threadName)
    : EventLoopTaskScheduler(CountName(std::move(threadName)), Counted{}) {}

EventLoopTaskScheduler::EventLoopTaskScheduler(std::string threadName, Counted)
    : _threadName(std::move(threadName)), _workGuard(asio::make_work_guard(_ioContext)) {
    std::promise<void> started;
    auto running = started.get_future();
    _thread = TesselEngine::NamedThread(_threadName, [this, &started] {
        _managedThreadId = TesselEngine::Thread::CurrentManagedThreadId();
        started.set_value();
        RunLoop();
    });
    running.wait();
}

std::string EventLoopTaskScheduler::CountName(std::string threadName) {
    _sThreadNum.fetch_add(1);
    return threadName;
}

EventLoopTaskScheduler::~EventLoopTaskScheduler() {
    Dispose();
    _thread.Join();
}

void EventLoopTaskScheduler::Run(std::function<void()> action) {
    if (IsLoopThread()) {
        action();
        return;
    }
    QueueTask(std::make_shared<Task>(std::move(action)));
}

void EventLoopTaskScheduler::QueueTask(std::shared_ptr<Task> task) {
    if (task == nullptr) throw ArgumentNullException("task");
    bool added = false;
    {
        std::lock_guard lock(_mutex);
        if (!_addingCompleted) {
            _taskCollection.push_back(std::move(task));
            added = true;
            // Any handler ends the loop's wait; the loop then takes the task from the queue. Posted
            // under the lock: once the loop has seen the queue empty after a dispose it may end and
            // its io_context go, which must not happen while this post is still under way.
            if (std::exchange(_sleeping, false)) asio::post(_ioContext, [] {});
        }
    }
    if (added) return;
    QuenLogger::Error("EventLoopTaskScheduler.QueueTask failure, current threadName=" + TesselEngine::Thread::CurrentName() +
                      ", target EventLoop threadName=" + _threadName);
}

bool EventLoopTaskScheduler::TryExecuteTaskInline(const std::shared_ptr<Task>& task, bool taskWasPreviouslyQueued) {
    if (taskWasPreviouslyQueued || task == nullptr || !IsLoopThread()) return false;
    return task->TryExecute();
}

std::vector<std::shared_ptr<EventLoopTaskScheduler::Task>> EventLoopTaskScheduler::GetScheduledTasks() const {
    std::lock_guard lock(_mutex);
    return {_taskCollection.begin(), _taskCollection.end()};
}

void EventLoopTaskScheduler::DisposeAndJoin() {
    Dispose();
    _thread.Join();
}

void EventLoopTaskScheduler::Dispose() {
    std::lock_guard lock(_mutex);
    if (_addingCompleted) return;
    _addingCompleted = true;
    if (std::exchange(_sleeping, false)) asio::post(_ioContext, [] {});
}

void EventLoopTaskScheduler::RunLoop() {
    while (true) {
        try {
            if (RunReadyWork()) continue;
            if (AddingCompletedAndEmpty()) break;
            Sleep();
        } catch (const std::exception& error) {
            LogTaskFailure(error);
        } catch (...) {
            QuenLogger::Error("unknown exception");
        }
    }
    // Nothing can be queued any more: what the io_context still holds (aborted socket
    // operations, their completions) runs out, then the thread ends.
    _workGuard.reset();
    while (true) {
        try {
            _ioContext.run();
            return;
        } catch (const std::exception& error) {
            LogTaskFailure(error);
        } catch (...) {
            QuenLogger::Error("unknown exception");
        }
    }
}

bool EventLoopTaskScheduler::RunReadyWork() {
    // Only what is queued now: tasks that keep queueing more do not keep completions waiting.
    size_t count = 0;
    {
        std::lock_guard lock(_mutex);
        count = _taskCollection.size();
    }
    bool ran = false;
    for (; count > 0; --count) {
        auto task = TakeTask();
        if (task == nullptr) break;
        ran = true;
        (void)task->TryExecute();
    }
    return _ioContext.poll() > 0 || ran;
}

std::shared_ptr<EventLoopTaskScheduler::Task> EventLoopTaskScheduler::TakeTask() {
    std::lock_guard lock(_mutex);
    if (_taskCollection.empty()) return nullptr;
    auto task = std::move(_taskCollection.front());
    _taskCollection.pop_front();
    return task;
}

void EventLoopTaskScheduler::Sleep() {
    {
        std::lock_guard lock(_mutex);
        if (!_taskCollection.empty() || _addingCompleted) return;
        _sleeping = true;
    }
    struct Awake {
        EventLoopTaskScheduler& loop;
        ~Awake() {
            std::lock_guard lock(loop._mutex);
            loop._sleeping = false;
        }
    } awake{*this};
    (void)_ioContext.run_one();
}

bool EventLoopTaskScheduler::AddingCompletedAndEmpty() const {
    std::lock_guard lock(_mutex);
    return _addingCompleted && _taskCollection.empty();
}

bool EventLoopTaskScheduler::IsLoopThread() const { return TesselEngine::Thread::CurrentManagedThreadId() == _managedThreadId; }

} // namespace QuenFramework::Core
