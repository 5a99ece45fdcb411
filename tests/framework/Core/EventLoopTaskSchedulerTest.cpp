// Named task loops: inline runs on their own thread, queued runs in order, failures logged,
// sleep while idle.
#include "framework/Core/EventLoopTaskScheduler.h"

#include "engine/Threading/Thread.h"
#include "framework/Core/Exceptions.h"
#include "support/LogCapture.h"
#include "support/Wait.h"

#include <asio/post.hpp>
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using QuenFramework::Core::EventLoopTaskScheduler;
using QuenFramework::Log::LogLevel;
using TesselEngine::Thread;

namespace {

constexpr auto Guard = std::chrono::seconds(30);  // only against a hang, never a timing check

// Waits for everything queued on the loop so far.
void Drain(EventLoopTaskScheduler& loop) {
    std::promise<void> done;
    loop.Run([&] { done.set_value(); });
    ASSERT_EQ(done.get_future().wait_for(Guard), std::future_status::ready);
}

// Holds the loop inside one task until Open(), so that later tasks pile up in the queue.
class Gate {
public:
    explicit Gate(EventLoopTaskScheduler& loop) {
        std::promise<void> entered;
        auto inside = entered.get_future();
        loop.Run([this, &entered] {
            entered.set_value();
            _opened.get_future().wait();
        });
        inside.wait();
    }
    void Open() { _opened.set_value(); }

private:
    std::promise<void> _opened;
};

int NameNumber(const std::string& name) {
    const std::string prefix = "EventLoopTaskScheduler_";
    EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
    return std::stoi(name.substr(prefix.size()));
}

std::string NameOf(EventLoopTaskScheduler& loop) {
    std::promise<std::string> name;
    loop.Run([&] { name.set_value(Thread::CurrentName()); });
    auto future = name.get_future();
    EXPECT_EQ(future.wait_for(Guard), std::future_status::ready);
    return future.get();
}

} // namespace

TEST(EventLoopTaskScheduler, RunsOnItsOwnNamedThread) {
    EventLoopTaskScheduler loop("TcpBridgeTransportIOThread");  // longer than the OS keeps
    EXPECT_NE(loop.ManagedThreadId(), Thread::CurrentManagedThreadId());

    std::promise<std::pair<std::string, int>> seen;
    loop.Run([&] { seen.set_value({Thread::CurrentName(), Thread::CurrentManagedThreadId()}); });
    auto future = seen.get_future();
    ASSERT_EQ(future.wait_for(Guard), std::future_status::ready);
    const auto [name, id] = future.get();
    EXPECT_EQ(name, "TcpBridgeTransportIOThread");
    EXPECT_EQ(id, loop.ManagedThreadId());

    std::promise<int> posted;  // completions posted straight on the io_context, as sockets do
    asio::post(loop.IoContext(), [&] { posted.set_value(Thread::CurrentManagedThreadId()); });
    auto postedFuture = posted.get_future();
    ASSERT_EQ(postedFuture.wait_for(Guard), std::future_status::ready);
    EXPECT_EQ(postedFuture.get(), loop.ManagedThreadId());
}

TEST(EventLoopTaskScheduler, RunOnTheLoopThreadRunsAtOnceBeforeWhatIsQueued) {
    EventLoopTaskScheduler loop("Loop");
    std::vector<std::string> order;  // touched only on the loop thread
    std::promise<void> finished;
    loop.Run([&] {
        loop.QueueTask(std::make_shared<EventLoopTaskScheduler::Task>([&] {
            order.push_back("queued");
            finished.set_value();
        }));
        loop.Run([&] { order.push_back("inline"); });
        order.push_back("after Run returned");
    });
    ASSERT_EQ(finished.get_future().wait_for(Guard), std::future_status::ready);
    EXPECT_EQ(order, (std::vector<std::string>{"inline", "after Run returned", "queued"}));
}

TEST(EventLoopTaskScheduler, RunFromAnotherThreadQueuesInOrder) {
    EventLoopTaskScheduler loop("Loop");
    std::vector<int> order;  // touched only on the loop thread
    Gate gate(loop);
    for (int i = 0; i < 100; ++i) loop.Run([&order, i] { order.push_back(i); });  // returns while the loop is held

    const auto waiting = loop.GetScheduledTasks();
    EXPECT_EQ(waiting.size(), 100u);
    EXPECT_TRUE(order.empty());

    gate.Open();
    Drain(loop);
    std::vector<int> want(100);
    for (int i = 0; i < 100; ++i) want[static_cast<size_t>(i)] = i;
    EXPECT_EQ(order, want);
    EXPECT_TRUE(loop.GetScheduledTasks().empty());
}

TEST(EventLoopTaskScheduler, AFailingTaskIsLoggedAndTheLoopGoesOn) {
    struct Case { const char* name; std::function<void(EventLoopTaskScheduler&)> fail; std::string line; };
    const Case cases[] = {
        {"a module error", [](auto& loop) { loop.Run([] { throw QuenFramework::InvalidOperationException("boom"); }); },
         "QuenFramework::InvalidOperationException: boom"},
        {"a standard error", [](auto& loop) { loop.Run([] { throw std::runtime_error("{0} braces kept"); }); },
         "std::runtime_error: {0} braces kept"},
        {"not an exception class", [](auto& loop) { loop.Run([] { throw 42; }); }, "unknown exception"},
        {"a completion on the io_context", [](auto& loop) { asio::post(loop.IoContext(), [] { throw std::logic_error("io"); }); },
         "std::logic_error: io"},
    };
    EventLoopTaskScheduler loop("Loop");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenTest::LogCapture log;
        c.fail(loop);
        Drain(loop);  // the next task still runs
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].message, c.line);
    }
}

TEST(EventLoopTaskScheduler, InlineExecutionOnlyOnTheLoopThreadForUnqueuedTasks) {
    struct Case { const char* name; bool onLoop; bool previouslyQueued; bool runs; };
    const Case cases[] = {
        {"on the loop, not queued", true, false, true},
        {"on the loop, queued before", true, true, false},
        {"elsewhere, not queued", false, false, false},
        {"elsewhere, queued before", false, true, false},
    };
    EventLoopTaskScheduler loop("Loop");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        auto task = std::make_shared<EventLoopTaskScheduler::Task>([&] { ran = true; });
        bool accepted = true;
        if (c.onLoop) {
            loop.Run([&] { accepted = loop.TryExecuteTaskInline(task, c.previouslyQueued); });
            Drain(loop);
        } else {
            accepted = loop.TryExecuteTaskInline(task, c.previouslyQueued);
        }
        EXPECT_EQ(accepted, c.runs);
        EXPECT_EQ(ran, c.runs);
    }
}

TEST(EventLoopTaskScheduler, DefaultNamesCountEveryScheduler) {
    EventLoopTaskScheduler first;
    EventLoopTaskScheduler second;
    const int n = NameNumber(NameOf(first));
    EXPECT_EQ(NameNumber(NameOf(second)), n + 1);
    EventLoopTaskScheduler named("Named");
    EventLoopTaskScheduler third;
    EXPECT_EQ(NameNumber(NameOf(third)), n + 3);
}

TEST(EventLoopTaskScheduler, DisposeRunsWhatIsQueuedAndRefusesTheRest) {
    QuenTest::LogCapture log;
    std::vector<int> order;
    {
        EventLoopTaskScheduler loop("DisposedLoop");
        Gate gate(loop);
        loop.Run([&] { order.push_back(1); });
        loop.Dispose();

        TesselEngine::NamedThread caller("Caller", [&] { loop.Run([&] { order.push_back(2); }); });
        caller.Join();
        gate.Open();
    }  // the loop thread ends once the queue is empty; the destructor waits for it
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                  "EventLoopTaskScheduler.QueueTask failure, current threadName=Caller, target EventLoop threadName=DisposedLoop"});
}

namespace {

// The kernel's one-letter state of a thread of this process ('S' asleep, 'R' running).
char ThreadState(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');  // the name in parentheses may hold spaces
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

} // namespace

// An idle loop sleeps rather than polling for work, and a task queued then wakes it.
TEST(EventLoopTaskScheduler, AnIdleLoopSleepsUntilATaskArrives) {
    EventLoopTaskScheduler loop("Loop");
    std::promise<pid_t> tid;
    loop.Run([&] { tid.set_value(static_cast<pid_t>(::syscall(SYS_gettid))); });
    auto future = tid.get_future();
    ASSERT_EQ(future.wait_for(Guard), std::future_status::ready);
    const pid_t loopTid = future.get();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(QuenTest::WaitUntil([&] { return ThreadState(loopTid) == 'S'; }));
        Drain(loop);  // queued while it sleeps: it wakes and runs it
    }
}

// Tasks queued from several threads while the loop is busy, and from its own completions, all
// run once, each sender's in the order it queued them.
TEST(EventLoopTaskScheduler, KeepsEachSendersOrderUnderConcurrentQueueing) {
    constexpr int Senders = 4;
    constexpr int PerSender = 2'000;
    EventLoopTaskScheduler loop("Loop");
    std::vector<std::vector<int>> seen(Senders + 1);  // touched only on the loop thread
    Gate gate(loop);
    std::vector<std::thread> senders;
    for (int s = 0; s < Senders; ++s) {
        senders.emplace_back([&loop, &seen, s] {
            for (int i = 0; i < PerSender; ++i) loop.Run([&seen, s, i] { seen[static_cast<size_t>(s)].push_back(i); });
        });
    }
    // A completion that queues tasks from the loop thread itself, as socket handlers do.
    asio::post(loop.IoContext(), [&] {
        for (int i = 0; i < PerSender; ++i) {
            loop.QueueTask(std::make_shared<EventLoopTaskScheduler::Task>([&seen, i] { seen[Senders].push_back(i); }));
        }
    });
    gate.Open();
    for (auto& sender : senders) sender.join();
    Drain(loop);
    Drain(loop);  // the completion's tasks were queued behind the first drain at the latest

    std::vector<int> want(PerSender);
    for (int i = 0; i < PerSender; ++i) want[static_cast<size_t>(i)] = i;
    for (size_t s = 0; s < seen.size(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(seen[s], want);
    }
}

// A loop asleep when it is disposed still ends, and a disposed one ends once its queue is empty.
TEST(EventLoopTaskScheduler, DisposeWakesASleepingLoop) {
    EventLoopTaskScheduler loop("Loop");
    Drain(loop);  // from here the loop has nothing to do
    std::promise<void> joined;
    TesselEngine::NamedThread disposer("Disposer", [&] {
        loop.DisposeAndJoin();
        joined.set_value();
    });
    EXPECT_EQ(joined.get_future().wait_for(Guard), std::future_status::ready);
    disposer.Join();
}
