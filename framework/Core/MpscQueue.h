// Lock-free first-in-first-out queue for many producer threads and one consumer thread.
//
//   MpscQueue<Action> queue;
//   queue.Enqueue(action);                  // any thread, never blocks, never fails
//   while (auto a = queue.TryDequeue()) ... // the one consumer thread only
//
// A linked list with a stub node: a producer swaps itself in as the new head with one atomic
// exchange and then links the previous head to itself; the consumer walks from the tail. Nodes
// are freed only by the consumer, and only once it has moved past them, so no producer can still
// touch them (a producer writes only into the node it took from the head, whose next link is
// still empty, which keeps the consumer from passing it). There is no ABA problem because no
// node is ever put back into the list.
//
// An item whose producer has exchanged the head but not yet linked it is not visible yet:
// TryDequeue then reports empty and the item comes out on a later call, still in order.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace QuenFramework::Core {

template <typename T>
class MpscQueue final {
public:
    MpscQueue() : _head(NewNode()), _tail(_head.load(std::memory_order_relaxed)) {}
    ~MpscQueue() {
        Clear();
        Free(_tail);
    }
    MpscQueue(const MpscQueue&) = delete;
    MpscQueue& operator=(const MpscQueue&) = delete;

    void Enqueue(T value) {
        Node* node = NewNode(std::move(value));
        Node* previous = _head.exchange(node, std::memory_order_acq_rel);
        previous->next.store(node, std::memory_order_release);
    }

    // Consumer only.
    [[nodiscard]] std::optional<T> TryDequeue() {
        Node* tail = _tail;
        Node* next = tail->next.load(std::memory_order_acquire);
        if (next == nullptr) return std::nullopt;
        std::optional<T> value = std::move(next->value);
        next->value.reset();
        _tail = next;  // next becomes the new stub
        Free(tail);
        return value;
    }

    // Consumer only: drops every visible item without using it.
    void Clear() {
        while (TryDequeue()) {
        }
    }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        std::optional<T> value;
    };

    // Nodes travel through atomic raw links, so ownership is taken from and given back to a
    // unique_ptr at exactly these two points.
    static Node* NewNode(std::optional<T> value = std::nullopt) {
        auto node = std::make_unique<Node>();
        node->value = std::move(value);
        return node.release();
    }
    static void Free(Node* node) { std::unique_ptr<Node> owned(node); }

    alignas(64) std::atomic<Node*> _head;  // producers
    alignas(64) Node* _tail;               // consumer; always the stub
};

} // namespace QuenFramework::Core
