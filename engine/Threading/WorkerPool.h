// A small pool of named worker threads for short tasks (encoding and writing one file each),
// with a wait until every task given so far has finished. One lives with each engine.
//
//   auto& pool = WorkerPool::Current();
//   pool.Run([bytes = std::move(bytes), path] { WriteFile(path, bytes); });
//   pool.WaitAll();   // every file handed over before this line is on disk
//
// Tasks run in the order given (one per free worker); an exception leaving a task is caught and
// counted, never rethrown. The destructor finishes every queued task, then joins the workers.
#pragma once

#include "engine/Threading/Thread.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace TesselEngine {

class WorkerPool final {
public:
    static constexpr int DefaultThreadCount = 2;

    explicit WorkerPool(int threadCount = DefaultThreadCount, std::string name = "WorkerPool");
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The running engine's pool.
    [[nodiscard]] static WorkerPool& Current();

    void Run(std::function<void()> task);
    // Blocks until every task given before this call has finished (tasks given meanwhile by
    // other threads are not waited for).
    void WaitAll();
    // No task queued or running, without blocking.
    [[nodiscard]] bool IsIdle();

    [[nodiscard]] int ThreadCount() const { return static_cast<int>(_threads.size()); }
    // Tasks that ended by an exception.
    [[nodiscard]] int64_t FailedCount();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;      // a task was queued, or the pool stops
    std::condition_variable _finished;  // a task finished
    std::deque<std::function<void()>> _queue;
    uint64_t _given = 0;                // tasks handed to Run
    uint64_t _done = 0;                 // tasks finished
    std::vector<uint64_t> _running;     // sequence numbers of the tasks on the workers
    int64_t _failed = 0;
    bool _stopping = false;
    std::vector<NamedThread> _threads;
};

} // namespace TesselEngine
