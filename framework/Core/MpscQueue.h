// Lock-free first-in-first-out queues for many producer threads and one consumer thread: the
// main-thread action queue, the wheel timer's new and cancelled timeouts.
//
//   MpscQueue<Action> queue;
//   queue.Enqueue(action);                  // any thread, never blocks, never fails
//   while (auto a = queue.TryDequeue()) ... // the one consumer thread only
//
// IntrusiveMpscQueue links items through an MpscHook they carry, so that queueing costs no
// allocation; MpscQueue<T> wraps values in nodes of its own and is built on it.
//
// A producer swaps its item in as the newest with one atomic exchange and then links the one
// before to it; the consumer walks from the oldest. A stub hook of the queue's own stands in
// whenever the queue would otherwise run empty, so that the consumer can hand out every item
// whole: once TryDequeue has returned a hook, the queue no longer refers to it, and it may be
// queued again or freed. No item is touched by a producer after its own Enqueue returns.
//
// An item whose producer has exchanged itself in but not yet linked the one before is not
// visible yet: TryDequeue then reports empty and the items come out on a later call, in order.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace QuenFramework::Core {

// What an item carries to sit in one IntrusiveMpscQueue; one hook per queue it can be in.
struct MpscHook {
    std::atomic<MpscHook*> next{nullptr};
};

class IntrusiveMpscQueue final {
public:
    IntrusiveMpscQueue() : _head(&_stub), _tail(&_stub) {}
    IntrusiveMpscQueue(const IntrusiveMpscQueue&) = delete;
    IntrusiveMpscQueue& operator=(const IntrusiveMpscQueue&) = delete;

    // Any thread. The hook must not be in this queue already.
    void Enqueue(MpscHook& hook) {
        hook.next.store(nullptr, std::memory_order_relaxed);
        MpscHook* previous = _head.exchange(&hook, std::memory_order_acq_rel);
        previous->next.store(&hook, std::memory_order_release);
    }

    // Consumer only: the oldest hook, unlinked, or null when none is visible.
    [[nodiscard]] MpscHook* TryDequeue() {
        MpscHook* tail = _tail;
        MpscHook* next = tail->next.load(std::memory_order_acquire);
        if (tail == &_stub) {
            if (next == nullptr) return nullptr;
            _tail = next;
            tail = next;
            next = next->next.load(std::memory_order_acquire);
        }
        if (next != nullptr) {
            _tail = next;
            return tail;
        }
        // tail is the newest visible item: a producer is still linking one after it, or the
        // stub goes in behind it so that tail can leave without emptying the list.
        if (tail != _head.load(std::memory_order_acquire)) return nullptr;
        Enqueue(_stub);
        next = tail->next.load(std::memory_order_acquire);
        if (next == nullptr) return nullptr;
        _tail = next;
        return tail;
    }

private:
    MpscHook _stub;
    alignas(64) std::atomic<MpscHook*> _head;  // newest; producers
    alignas(64) MpscHook* _tail;               // oldest; consumer
};

template <typename T>
class MpscQueue final {
public:
    MpscQueue() = default;
    ~MpscQueue() { Clear(); }
    MpscQueue(const MpscQueue&) = delete;
    MpscQueue& operator=(const MpscQueue&) = delete;

    void Enqueue(T value) {
        auto node = std::make_unique<Node>(std::move(value));
        // From here the queue owns the node; TryDequeue or Clear gives it back to a unique_ptr.
        _queue.Enqueue(*node.release());
    }

    // Consumer only.
    [[nodiscard]] std::optional<T> TryDequeue() {
        MpscHook* hook = _queue.TryDequeue();
        if (hook == nullptr) return std::nullopt;
        std::unique_ptr<Node> node(static_cast<Node*>(hook));
        return std::move(node->value);
    }

    // Consumer only: drops every visible item without using it.
    void Clear() {
        while (TryDequeue()) {
        }
    }

private:
    struct Node final : MpscHook {
        explicit Node(T v) : value(std::move(v)) {}
        T value;
    };

    IntrusiveMpscQueue _queue;
};

} // namespace QuenFramework::Core
