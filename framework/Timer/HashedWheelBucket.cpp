#include "framework/Timer/HashedWheelBucket.h"

#include "framework/Core/Exceptions.h"
#include "framework/Timer/HashedWheelTimeout.h"
#include "framework/Utils/Format.h"

#include <exception>

namespace QuenFramework::Timer {

HashedWheelTimer::HashedWheelBucket::~HashedWheelBucket() {
    // One link at a time: dropping a long chain whole would recurse once per timeout.
    while (head) {
        auto next = std::move(head->Next);
        head->Prev = nullptr;
        head->Bucket = nullptr;
        head = std::move(next);
    }
}

void HashedWheelTimer::HashedWheelBucket::AddTimeout(std::shared_ptr<HashedWheelTimeout> timeout) {
    timeout->Bucket = this;
    HashedWheelTimeout* added = timeout.get();
    if (!head) {
        head = std::move(timeout);
        tail = added;
        return;
    }
    added->Prev = tail;
    tail->Next = std::move(timeout);
    tail = added;
}

void HashedWheelTimer::HashedWheelBucket::ExpireTimeouts(TimeSpan deadline) {
    std::exception_ptr failure;
    // The list owns its timeouts; the walk holds one itself only while unlinking and expiring it.
    HashedWheelTimeout* timeout = head.get();
    while (timeout != nullptr) {
        if (timeout->RemainingRounds > 0) {
            --timeout->RemainingRounds;
            timeout = timeout->Next.get();
            continue;
        }
        if (timeout->Deadline > deadline) {
            // Placed in the wrong slot: keep it linked so that it is not lost, and report it.
            if (!failure) {
                failure = std::make_exception_ptr(InvalidOperationException(Utils::Format(
                    "timeout.deadline {0} > deadline {1}", TimeSpanText(timeout->Deadline), TimeSpanText(deadline))));
            }
            timeout = timeout->Next.get();
            continue;
        }
        const std::shared_ptr<HashedWheelTimeout> expiring = timeout->Prev != nullptr ? timeout->Prev->Next : head;
        const auto next = Remove(*timeout);
        try {
            expiring->Expire();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
        timeout = next.get();  // still linked: only this walk unlinks while it runs
    }
    if (failure) std::rethrow_exception(failure);
}

std::shared_ptr<HashedWheelTimer::HashedWheelTimeout> HashedWheelTimer::HashedWheelBucket::Remove(HashedWheelTimeout& timeout) {
    auto next = std::move(timeout.Next);
    HashedWheelTimeout* previous = timeout.Prev;
    if (next) next->Prev = previous;
    if (head.get() == &timeout) {
        if (tail == &timeout) tail = nullptr;
        head = next;  // the caller still holds the timeout
    } else {
        if (tail == &timeout) tail = previous;
        previous->Next = next;
    }
    timeout.Next = nullptr;
    timeout.Prev = nullptr;
    timeout.Bucket = nullptr;
    if (owner->ShouldLimitTimeouts() && !timeout.PendingReleased) {
        timeout.PendingReleased = true;
        owner->PendingTimeouts.fetch_sub(1);
    }
    return next;
}

std::shared_ptr<HashedWheelTimer::HashedWheelTimeout> HashedWheelTimer::HashedWheelBucket::PollTimeout() {
    auto polled = head;
    if (!polled) return nullptr;
    head = polled->Next;
    if (head) {
        head->Prev = nullptr;
    } else {
        tail = nullptr;
    }
    polled->Next = nullptr;
    polled->Prev = nullptr;
    polled->Bucket = nullptr;
    return polled;
}

void HashedWheelTimer::HashedWheelBucket::ClearTimeouts(TimeoutSet& set) {
    while (auto timeout = PollTimeout()) {
        if (timeout->Expired() || timeout->Canceled()) continue;
        set.insert(std::move(timeout));
    }
}

} // namespace QuenFramework::Timer
