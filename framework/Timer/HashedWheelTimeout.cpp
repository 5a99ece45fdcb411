#include "framework/Timer/HashedWheelTimeout.h"

#include "framework/Log/QuenLogger.h"
#include "framework/Timer/HashedWheelBucket.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace QuenFramework::Timer {

namespace {

// The readable name of a type without its namespaces and enclosing classes, as log lines show
// class names: "CallbackTimeoutTask<int, std::string>", not its mangled or qualified form.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

} // namespace

HashedWheelTimer::HashedWheelTimeout::HashedWheelTimeout(std::weak_ptr<HashedWheelTimer> timer,
                                                         std::shared_ptr<ITimerTask> task, TimeSpan deadline)
    : Deadline(deadline), timer(std::move(timer)), task(std::move(task)) {}

bool HashedWheelTimer::HashedWheelTimeout::CompareAndSetState(int expected, int newState) {
    return state.compare_exchange_strong(expected, newState, std::memory_order_acq_rel);
}

bool HashedWheelTimer::HashedWheelTimeout::Cancel() {
    if (!CompareAndSetState(StInit, StCanceled)) return false;
    // Only the worker unlinks; a stopped timer has gathered its timeouts already.
    auto owner = timer.lock();
    if (owner && owner->WorkerState() != WorkerStateShutdown) owner->cancelledTimeouts.Enqueue(shared_from_this());
    return true;
}

void HashedWheelTimer::HashedWheelTimeout::Enqueue(Core::IntrusiveMpscQueue& queue, std::shared_ptr<HashedWheelTimeout> timeout) {
    HashedWheelTimeout& queuedTimeout = *timeout;
    queuedTimeout.Next = std::move(timeout);
    queue.Enqueue(queuedTimeout);
}

std::shared_ptr<HashedWheelTimer::HashedWheelTimeout> HashedWheelTimer::HashedWheelTimeout::TryDequeue(Core::IntrusiveMpscQueue& queue) {
    Core::MpscHook* hook = queue.TryDequeue();
    if (hook == nullptr) return nullptr;
    return std::move(static_cast<HashedWheelTimeout*>(hook)->Next);
}

void HashedWheelTimer::HashedWheelTimeout::Expire() {
    if (!CompareAndSetState(StInit, StExpired)) return;
    try {
        task->Run(*this);
    } catch (...) {
        const ITimerTask& failed = *task;
        Log::QuenLogger::Warn("An exception was thrown by " + ClassName(typeid(failed)) + ".");
    }
}

void HashedWheelTimer::HashedWheelTimeout::Remove() {
    if (Bucket != nullptr) {
        (void)Bucket->Remove(*this);
        return;
    }
    // Still waiting to be placed (or already unlinked): only its pending count is due.
    auto owner = timer.lock();
    if (!owner || !owner->ShouldLimitTimeouts() || PendingReleased) return;
    PendingReleased = true;
    owner->PendingTimeouts.fetch_sub(1);
}

std::string HashedWheelTimer::HashedWheelTimeout::ToString() const {
    auto owner = timer.lock();
    const PreciseTimeSpan start = owner ? owner->StartTime() : PreciseTimeSpan::Zero;
    const TimeSpan remaining = Deadline - (PreciseTimeSpan::FromStart() - start).ToTimeSpan();
    std::string text = ClassName(typeid(*this)) + "(deadline: ";
    if (remaining > TimeSpan::zero()) {
        text += TimeSpanText(remaining) + " later";
    } else if (remaining < TimeSpan::zero()) {
        text += TimeSpanText(-remaining) + " ago";
    } else {
        text += "now";
    }
    if (Canceled()) text += ", cancelled";
    const ITimerTask& running = *task;
    return text + ", task: " + ClassName(typeid(running)) + ")";
}

} // namespace QuenFramework::Timer
