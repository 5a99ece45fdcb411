// The worker pool: every task runs once on a named worker, WaitAll returns only after every
// task handed over before it has finished (the slowest too), failing tasks are counted, and
// the pool's end finishes what was queued.
#include "engine/Threading/WorkerPool.h"

#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

using namespace TesselEngine;

namespace {

// A gate the test opens: tasks that pass it block until then.
class Gate final {
public:
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }
    void Pass() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

TEST(WorkerPool, RunsEveryTaskOnceOnItsNamedWorkers) {
    WorkerPool pool(3, "Encoder");
    std::atomic<int> runs{0};
    std::mutex mutex;
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        pool.Run([&] {
            ++runs;
            std::lock_guard lock(mutex);
            names.insert(Thread::CurrentName());
        });
    }
    pool.WaitAll();
    EXPECT_EQ(runs.load(), 200);
    for (const auto& name : names) EXPECT_TRUE(name == "Encoder0" || name == "Encoder1" || name == "Encoder2") << name;
    EXPECT_TRUE(pool.IsIdle());
}

TEST(WorkerPool, WaitAllWaitsForTheSlowestTaskGivenBeforeIt) {
    WorkerPool pool(2);
    Gate gate;
    std::atomic<bool> slowDone{false};
    std::atomic<int> fastDone{0};
    pool.Run([&] {
        gate.Pass();
        slowDone = true;
    });
    for (int i = 0; i < 10; ++i) pool.Run([&] { ++fastDone; });
    std::atomic<bool> waited{false};
    NamedThread waiter("waiter", [&] {
        pool.WaitAll();
        waited = true;
        EXPECT_TRUE(slowDone.load()) << "WaitAll returned while a task given before it was still running";
        EXPECT_EQ(fastDone.load(), 10);
    });
    // The fast tasks finish on the other worker while the slow one holds its own.
    ASSERT_TRUE(QuenTest::WaitUntil([&] { return fastDone.load() == 10; }));
    EXPECT_FALSE(waited.load());
    EXPECT_FALSE(pool.IsIdle());
    gate.Open();
    waiter.Join();
    EXPECT_TRUE(waited.load());
}

TEST(WorkerPool, ATaskThatThrowsIsCountedAndTheOthersStillRun) {
    WorkerPool pool(1);
    std::atomic<int> runs{0};
    pool.Run([] { throw std::runtime_error("disk full"); });
    pool.Run([&] { ++runs; });
    pool.WaitAll();
    EXPECT_EQ(pool.FailedCount(), 1);
    EXPECT_EQ(runs.load(), 1);
}

TEST(WorkerPool, ItsEndFinishesEveryQueuedTask) {
    std::atomic<int> runs{0};
    {
        Gate gate;  // outlives the pool: its end waits for the task still inside the gate
        WorkerPool pool(1);
        pool.Run([&] { gate.Pass(); });
        for (int i = 0; i < 5; ++i) pool.Run([&] { ++runs; });
        gate.Open();
    }
    EXPECT_EQ(runs.load(), 5);
}

} // namespace
