// A first-in first-out queue for many producers and one consumer, without locks: a producer
// links its node in with one atomic exchange; only the consumer walks and frees nodes.
// An item whose producer is still between its two steps is seen by the next TryPop.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace QuenFramework::Timer {

template <typename T>
class MpscQueue final {
public:
    MpscQueue() {
        auto stub = std::make_unique<Node>();
        _tail = stub.get();
        _head.store(stub.release(), std::memory_order_relaxed);
    }
    ~MpscQueue() {
        while (TryPop()) {
        }
        std::unique_ptr<Node> stub(_tail);
    }
    MpscQueue(const MpscQueue&) = delete;
    MpscQueue& operator=(const MpscQueue&) = delete;

    // Any thread.
    void Push(T value) {
        auto node = std::make_unique<Node>();
        node->value = std::move(value);
        Node* linked = node.release();
        Node* previous = _head.exchange(linked, std::memory_order_acq_rel);
        previous->next.store(linked, std::memory_order_release);
    }

    // The consumer thread only.
    [[nodiscard]] std::optional<T> TryPop() {
        Node* next = _tail->next.load(std::memory_order_acquire);
        if (next == nullptr) return std::nullopt;
        std::unique_ptr<Node> consumed(_tail);  // the old stub; next becomes the stub
        _tail = next;
        return std::move(next->value);
    }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        T value{};
    };

    std::atomic<Node*> _head;  // newest node; producers swap in here
    Node* _tail = nullptr;     // stub before the oldest item; consumer-owned
};

} // namespace QuenFramework::Timer
