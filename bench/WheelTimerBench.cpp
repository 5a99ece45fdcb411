// The wheel timer against an asio steady_timer queue run by one io_context thread: scheduling,
// cancelling and firing 100k timeouts. Real clock (no engine). Scheduling and cancelling are
// measured on the calling thread (the wheel defers all list work to its worker; asio updates its
// timer heap under its lock); firing is measured until the last task has run. The wheel's
// granularity is its tick, so "Fire100k" with the process-wide 100 ms tick mostly measures the
// wait for the first tick; "Fire100kTick1ms" shows its throughput with a 1 ms tick.
#include "framework/Timer/HashedWheelTimer.h"

#include <asio.hpp>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using namespace QuenFramework::Timer;
using namespace std::chrono_literals;

namespace {

constexpr int Count = 100'000;

// The same spread of delays for both: 10 s to 40 s in a fixed pseudo-random order.
const std::vector<std::chrono::milliseconds>& LongDelays() {
    static const std::vector<std::chrono::milliseconds> delays = [] {
        std::vector<std::chrono::milliseconds> out;
        uint32_t state = 12345;
        for (int i = 0; i < Count; ++i) {
            // The unsigned arithmetic wraps modulo 2^32, and the fixed seed gives the same list in
            // every run. The first step yields 87,628,868, whose remainder by 30,000 is 28,868, so
            // the first delay is 38,868 ms. With 10 s as the shortest delay, timeouts are still
            // pending when a round cancels them, unless the round itself takes that long.
            state = state * 1664525u + 1013904223u;
            out.emplace_back(10'000 + static_cast<int>(state % 30'000));
        }
        return out;
    }();
    return delays;
}

class NoopTask final : public ITimerTask {
public:
    void Run(ITimeout&) override {}
};

class CountdownTask final : public ITimerTask {
public:
    explicit CountdownTask(int count) : _remaining(count) {}
    void Run(ITimeout&) override {
        // fetch_sub returns the value before the subtraction, so just the run that sees 1 is the
        // last one: a count of 3 gives 3, 2, 1. The promise is therefore set once, even if runs
        // overlap. A count of 0 would never set it and Wait would block.
        if (_remaining.fetch_sub(1) == 1) _done.set_value();
    }
    // A promise hands out its future once, so Wait may be called one time per task; FireQuen makes
    // a new task for each round.
    void Wait() { _done.get_future().wait(); }

private:
    std::atomic<int> _remaining;
    std::promise<void> _done;
};

// One io_context on its own thread, kept alive by a work guard until Stop.
class AsioLoop {
public:
    // The members are initialised in declaration order: io, guard, thread. The guard has to exist
    // before the thread enters run(), which would otherwise return at once for lack of work.
    AsioLoop() : _guard(asio::make_work_guard(io)), _thread([this] { io.run(); }) {}
    ~AsioLoop() { Stop(); }
    // Dropping the guard lets run() return once no handler is outstanding, so the join also waits
    // for timers still pending. A second call, as from the destructor after an explicit Stop, does
    // nothing.
    void Stop() {
        _guard.reset();
        if (_thread.joinable()) _thread.join();
    }
    asio::io_context io;

private:
    asio::executor_work_guard<asio::io_context::executor_type> _guard;
    std::thread _thread;
};

// Callers start the wheel while their timing is paused, so the start is not measured.
std::shared_ptr<HashedWheelTimer> StartedWheel(TimeSpan tick = 100ms) {
    auto wheel = std::make_shared<HashedWheelTimer>(tick, 512, -1);
    wheel->Start();
    return wheel;
}

void Schedule100kQuen(benchmark::State& state) {
    auto task = std::make_shared<NoopTask>();
    const auto& delays = LongDelays();
    for (auto _ : state) {
        state.PauseTiming();
        auto wheel = StartedWheel();
        std::vector<std::shared_ptr<ITimeout>> timeouts;
        // Reserved up front so that the timed loop does not pay for the vector growing.
        timeouts.reserve(Count);
        state.ResumeTiming();
        for (const auto delay : delays) timeouts.push_back(wheel->NewTimeout(task, delay));
        state.PauseTiming();
        wheel->StopAsync().wait();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void Schedule100kAsio(benchmark::State& state) {
    const auto& delays = LongDelays();
    for (auto _ : state) {
        state.PauseTiming();
        AsioLoop loop;
        std::vector<std::unique_ptr<asio::steady_timer>> timers;
        timers.reserve(Count);
        state.ResumeTiming();
        for (const auto delay : delays) {
            auto& timer = *timers.emplace_back(std::make_unique<asio::steady_timer>(loop.io, delay));
            // Constructing the timer just sets its expiry; async_wait is what queues it, so the
            // empty handler is needed for the scheduling to be measured.
            timer.async_wait([](const asio::error_code&) {});
        }
        state.PauseTiming();
        // Cancelled waits complete at once with an error. Without this, Stop would sit in its join
        // until the longest delay, close to 40 s, had passed.
        for (auto& timer : timers) timer->cancel();
        loop.Stop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void Cancel100kQuen(benchmark::State& state) {
    auto task = std::make_shared<NoopTask>();
    const auto& delays = LongDelays();
    for (auto _ : state) {
        state.PauseTiming();
        auto wheel = StartedWheel();
        std::vector<std::shared_ptr<ITimeout>> timeouts;
        timeouts.reserve(Count);
        for (const auto delay : delays) timeouts.push_back(wheel->NewTimeout(task, delay));
        state.ResumeTiming();
        for (auto& timeout : timeouts) benchmark::DoNotOptimize(timeout->Cancel());
        state.PauseTiming();
        wheel->StopAsync().wait();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void Cancel100kAsio(benchmark::State& state) {
    const auto& delays = LongDelays();
    for (auto _ : state) {
        state.PauseTiming();
        AsioLoop loop;
        std::vector<std::unique_ptr<asio::steady_timer>> timers;
        timers.reserve(Count);
        for (const auto delay : delays) {
            auto& timer = *timers.emplace_back(std::make_unique<asio::steady_timer>(loop.io, delay));
            timer.async_wait([](const asio::error_code&) {});
        }
        state.ResumeTiming();
        for (auto& timer : timers) benchmark::DoNotOptimize(timer->cancel());
        state.PauseTiming();
        loop.Stop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void FireQuen(benchmark::State& state, TimeSpan tick) {
    for (auto _ : state) {
        state.PauseTiming();
        auto wheel = StartedWheel(tick);
        // One task is shared by all timeouts of the round, so its counter sees every run. The
        // timed part covers both scheduling and firing, as early timeouts may fire while later
        // ones are still being added.
        auto task = std::make_shared<CountdownTask>(Count);
        state.ResumeTiming();
        for (int i = 0; i < Count; ++i) wheel->NewTimeout(task, 1ms);
        task->Wait();
        state.PauseTiming();
        wheel->StopAsync().wait();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void FireAsio(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        AsioLoop loop;
        std::vector<std::unique_ptr<asio::steady_timer>> timers;
        timers.reserve(Count);
        std::atomic<int> remaining{Count};
        std::promise<void> done;
        state.ResumeTiming();
        for (int i = 0; i < Count; ++i) {
            // The timers are kept in the vector because destroying one cancels its wait.
            auto& timer = *timers.emplace_back(std::make_unique<asio::steady_timer>(loop.io, 1ms));
            timer.async_wait([&](const asio::error_code&) {
                if (remaining.fetch_sub(1) == 1) done.set_value();
            });
        }
        done.get_future().wait();
        state.PauseTiming();
        // The handlers hold references to this round's locals; the join makes sure the last one
        // has returned before those go out of scope.
        loop.Stop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

} // namespace

// Real time is used because much of the work and waiting happens on other threads, which the
// calling thread's CPU time would miss.
BENCHMARK(Schedule100kQuen)->Name("WheelTimer/Schedule100k/Quen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Schedule100kAsio)->Name("WheelTimer/Schedule100k/AsioSteadyTimer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Cancel100kQuen)->Name("WheelTimer/Cancel100k/Quen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Cancel100kAsio)->Name("WheelTimer/Cancel100k/AsioSteadyTimer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FireQuen, tick100ms, TimeSpan(100ms))->Name("WheelTimer/Fire100k/Quen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FireAsio)->Name("WheelTimer/Fire100k/AsioSteadyTimer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FireQuen, tick1ms, TimeSpan(1ms))->Name("WheelTimer/Fire100kTick1ms/Quen")->Unit(benchmark::kMillisecond)->UseRealTime();
// Asio has no tick to vary, so the same function is registered again to give the 1 ms wheel a
// rival under its own name.
BENCHMARK(FireAsio)->Name("WheelTimer/Fire100kTick1ms/AsioSteadyTimer")->Unit(benchmark::kMillisecond)->UseRealTime();
