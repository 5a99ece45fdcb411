// A C#-style event: subscribe with a callback, unsubscribe by the token it gave, raise to all.
// Safe to use from several threads: subscribers are kept in an immutable list that is swapped
// whole, so a raise walks a snapshot and a callback may (un)subscribe while it runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TesselEngine {

class EventToken {
public:
    EventToken() = default;
    explicit EventToken(uint64_t id) : _id(id) {}
    [[nodiscard]] bool IsValid() const { return _id != 0; }
    [[nodiscard]] uint64_t Id() const { return _id; }
    friend bool operator==(const EventToken&, const EventToken&) = default;

private:
    uint64_t _id = 0;
};

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Callback callback) {
        const uint64_t id = _nextId.fetch_add(1) + 1;
        Update([&](List& list) { list.push_back({id, std::move(callback)}); });
        return EventToken(id);
    }

    void Unsubscribe(EventToken token) {
        Update([&](List& list) {
            std::erase_if(list, [&](const Entry& e) { return e.id == token.Id(); });
        });
    }

    void Clear() { std::atomic_store(&_list, std::shared_ptr<const List>()); }

    [[nodiscard]] bool HasSubscribers() const {
        auto list = std::atomic_load(&_list);
        return list && !list->empty();
    }

    void Raise(Args... args) const {
        auto list = std::atomic_load(&_list);
        if (!list) return;
        for (const auto& entry : *list) entry.callback(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Callback callback;
    };
    using List = std::vector<Entry>;

    // Copy, change, compare-and-swap; retried until no other writer got in between.
    template <typename F>
    void Update(F&& change) {
        auto current = std::atomic_load(&_list);
        while (true) {
            auto next = std::make_shared<List>(current ? *current : List{});
            change(*next);
            std::shared_ptr<const List> desired = std::move(next);
            if (std::atomic_compare_exchange_weak(&_list, &current, desired)) return;
        }
    }

    std::shared_ptr<const List> _list;
    std::atomic<uint64_t> _nextId{0};
};

} // namespace TesselEngine
