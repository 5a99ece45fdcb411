// Timed routines: C++20 coroutines that a behaviour starts and owns, resumed by the frame loop.
//
//   Routine Blink(Image* image) {
//       co_await WaitForSeconds(0.5);   // game time
//       image->SetEnabled(false);
//       co_await NextFrame();
//   }
//   behaviour->StartCoroutine(Blink(image));
//
// A routine runs at once up to its first wait. It stops when stopped by its behaviour, when its
// object is deactivated or destroyed, or when it returns. Awaiting another Routine runs it
// as a nested step and continues when it has returned. Waits are only valid inside a Routine.
//
// Write no lambda or braced temporary inside a co_await expression; build the wait in a named
// local first. gcc 12 destroys such a temporary twice, so a capture that owns something (a
// shared_ptr) loses one reference too many:
//
//   auto done = WaitUntil([request] { return request->isDone(); });
//   co_await std::move(done);
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace TesselEngine {

class AsyncOperation;

namespace detail {
struct RoutineTask;
} // namespace detail

enum class RoutineWaitKind { None, NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until, Operation };

struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::None;
    double seconds = 0;                        // GameSeconds, RealSeconds: the wait's length
    std::function<bool()> predicate;           // Until
    std::shared_ptr<AsyncOperation> operation;  // Operation
};

class Routine final {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the frame over to its new owner.
    [[nodiscard]] Handle Release() { return std::exchange(_handle, {}); }

    // co_await on a Routine: runs it nested, resumes the awaiting routine when it returns.
    struct NestedAwaiter {
        Handle child;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
// Parks the task of the suspending routine on wait (implemented by the scheduler).
void Park(Routine::Handle routine, RoutineWait wait);

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) { Park(routine, std::move(wait)); }
    void await_resume() const noexcept {}
};
} // namespace detail

namespace detail {
[[nodiscard]] inline WaitAwaiter MakeWait(RoutineWaitKind kind, double seconds = 0) {
    WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.seconds = seconds;
    return awaiter;
}
} // namespace detail

// Resume in the next frame, after Update.
[[nodiscard]] inline detail::WaitAwaiter NextFrame() { return detail::MakeWait(RoutineWaitKind::NextFrame); }
// Resume at the end of this frame (after rendering), or of the next when already past it.
[[nodiscard]] inline detail::WaitAwaiter WaitForEndOfFrame() { return detail::MakeWait(RoutineWaitKind::EndOfFrame); }
// Resume after the next fixed step.
[[nodiscard]] inline detail::WaitAwaiter WaitForFixedUpdate() { return detail::MakeWait(RoutineWaitKind::FixedStep); }
// Resume once this much scaled game time has passed (checked each frame after Update).
[[nodiscard]] inline detail::WaitAwaiter WaitForSeconds(double seconds) { return detail::MakeWait(RoutineWaitKind::GameSeconds, seconds); }
// Resume once this much real time (time since start-up) has passed.
[[nodiscard]] inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return detail::MakeWait(RoutineWaitKind::RealSeconds, seconds);
}
// Resume in the first frame, from the next on, in which predicate answers true.
[[nodiscard]] inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto awaiter = detail::MakeWait(RoutineWaitKind::Until);
    awaiter.wait.predicate = std::move(predicate);
    return awaiter;
}
// Resume once the operation is done.
[[nodiscard]] inline detail::WaitAwaiter WaitForOperation(std::shared_ptr<AsyncOperation> operation) {
    auto awaiter = detail::MakeWait(RoutineWaitKind::Operation);
    awaiter.wait.operation = std::move(operation);
    return awaiter;
}

// Names a started routine, so that it can be stopped; empty when the start was refused.
class Coroutine final {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : _id(id) {}
    [[nodiscard]] bool IsValid() const { return _id != 0; }
    [[nodiscard]] uint64_t Id() const { return _id; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    uint64_t _id = 0;
};

} // namespace TesselEngine
