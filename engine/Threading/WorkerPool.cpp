#include "engine/Threading/WorkerPool.h"

#include "engine/Engine.h"

#include <algorithm>

namespace TesselEngine {

WorkerPool::WorkerPool(int threadCount, std::string name) {
    const int count = std::max(1, threadCount);
    _threads.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) _threads.emplace_back(name + std::to_string(i), [this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.Join();
}

WorkerPool& WorkerPool::Current() { return Engine::Current().Service<WorkerPool>(); }

void WorkerPool::Run(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
        ++_given;
    }
    _wake.notify_one();
}

// Tasks finish out of order on several workers, so "every task before n" is: nothing queued
// from before n and nothing before n still running. Queued tasks carry numbers _done+_running..
// in order, so the first queued number is _given - _queue.size().
void WorkerPool::WaitAll() {
    std::unique_lock lock(_mutex);
    const uint64_t target = _given;
    _finished.wait(lock, [&] {
        const uint64_t firstQueued = _given - _queue.size();
        if (firstQueued < target) return false;
        return std::none_of(_running.begin(), _running.end(), [&](uint64_t n) { return n < target; });
    });
}

bool WorkerPool::IsIdle() {
    std::lock_guard lock(_mutex);
    return _queue.empty() && _running.empty();
}

int64_t WorkerPool::FailedCount() {
    std::lock_guard lock(_mutex);
    return _failed;
}

void WorkerPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping, and nothing left to finish
        const uint64_t number = _given - _queue.size();
        auto task = std::move(_queue.front());
        _queue.pop_front();
        _running.push_back(number);
        lock.unlock();
        bool failed = false;
        try {
            task();
        } catch (...) {
            failed = true;
        }
        task = nullptr;  // the task's captures go while no lock is held
        lock.lock();
        _running.erase(std::find(_running.begin(), _running.end(), number));
        ++_done;
        if (failed) ++_failed;
        _finished.notify_all();
    }
}

} // namespace TesselEngine
