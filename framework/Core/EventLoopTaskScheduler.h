// A named worker thread that runs queued tasks one at a time, in the order they were queued.
//
//   EventLoopTaskScheduler io("TcpSyncTransportIOThread");
//   io.Run([&] { socket.async_connect(endpoint, onConnected); });   // hops to the loop
//   asio::ip::tcp::socket socket(io.IoContext());                    // completions run there too
//
// The thread runs an asio::io_context, so an asynchronous socket operation started on it delivers
// its completion back to the same thread: all code of one socket runs on its loop, one task at a
// time. A task that throws is logged at Error and the loop goes on.
//
// The loop sleeps in the io_context whenever it has nothing to run. Only a task queued while it
// sleeps pays for waking it (a system call on the sender's side); one queued while the loop is
// busy is just added to the queue, and the loop takes it before it sleeps again.
#pragma once

#include "engine/Threading/Thread.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace QuenFramework::Core {

class EventLoopTaskScheduler final {
public:

    // One unit of work for a loop; it runs at most once, wherever it is offered.
    class Task final {
    public:
        explicit Task(std::function<void()> action) : _action(std::move(action)) {}
        // Runs the action unless it has already been started; false when it had.
        bool TryExecute();

    private:
        std::function<void()> _action;
        std::atomic<bool> _started{false};
    };

    // Named "EventLoopTaskScheduler_" + the number of schedulers constructed before this one.
    EventLoopTaskScheduler();
    // Starts the loop thread, named threadName, before returning.
    explicit EventLoopTaskScheduler(std::string threadName);
    // Disposes, lets the loop finish the tasks already queued, and waits for its thread.
    // Must not run on the loop thread itself.
    ~EventLoopTaskScheduler();
    EventLoopTaskScheduler(const EventLoopTaskScheduler&) = delete;
    EventLoopTaskScheduler& operator=(const EventLoopTaskScheduler&) = delete;

    [[nodiscard]] int ManagedThreadId() const { return _managedThreadId; }
    // For sockets and timers whose completions must run on this loop.
    [[nodiscard]] asio::io_context& IoContext() { return _ioContext; }

    // On the loop thread: runs action before returning (and before anything still queued).
    // Elsewhere: queues it and returns at once; the caller is not told how it ends.
    void Run(std::function<void()> action);
    // Never waits: the queue has no limit. Refused with an Error line once disposed.
    void QueueTask(std::shared_ptr<Task> task);
    // Runs task at once when offered on the loop thread and not queued before; else declines.
    [[nodiscard]] bool TryExecuteTaskInline(const std::shared_ptr<Task>& task, bool taskWasPreviouslyQueued);
    // The queued tasks not yet taken by the loop. Completions posted straight on IoContext()
    // are not tasks of this queue and do not appear.
    [[nodiscard]] std::vector<std::shared_ptr<Task>> GetScheduledTasks() const;
    // Refuses further tasks; the loop runs what is queued, then its thread ends.
    void Dispose();
    // Dispose, then wait until the loop thread has ended. Objects bound to IoContext() (sockets,
    // timers) must be destroyed after this and before the scheduler.
    void DisposeAndJoin();

private:
    struct Counted {};  // the constructor's name has already been counted in _sThreadNum
    EventLoopTaskScheduler(std::string threadName, Counted);
    static std::string CountName(std::string threadName);

    void RunLoop();
    // Runs the tasks queued so far and the ready completions; false when there were none.
    bool RunReadyWork();
    [[nodiscard]] std::shared_ptr<Task> TakeTask();
    // Sleeps until a task is queued or a completion is due. Returns at once once disposed.
    void Sleep();
    // Disposed and nothing queued: the io_context runs out what it still has.
    [[nodiscard]] bool AddingCompletedAndEmpty() const;
    [[nodiscard]] bool IsLoopThread() const;

    static inline std::atomic<int32_t> _sThreadNum{0};
    std::string _threadName;
    asio::io_context _ioContext{1};
    asio::executor_work_guard<asio::io_context::executor_type> _workGuard;
    mutable std::mutex _mutex;
    std::deque<std::shared_ptr<Task>> _taskCollection;  // guarded by _mutex
    bool _addingCompleted = false;                      // guarded by _mutex
    bool _sleeping = false;                             // guarded by _mutex: the loop waits in the io_context
    int _managedThreadId = 0;                           // set by the loop thread before the constructor returns
    TesselEngine::NamedThread _thread;
};

} // namespace QuenFramework::Core
