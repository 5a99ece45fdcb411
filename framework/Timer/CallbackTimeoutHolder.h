// Merges concurrent requests for one key: the first caller sends the real request, later callers
// only add their callback, the answer takes every waiting callback, and a per-key time limit drops
// the key without calling anyone.
//
//   if (holder.StartTimeoutTask(userId, callback)) SendRequest(userId);    // on request
//   std::vector<Callback> callbacks;                                        // on the answer
//   if (holder.TryCancel(userId, callbacks)) for (auto& cb : callbacks) cb(answer);
//
// One lock guards the map and every entry's flag and callbacks, so that these races resolve:
// - An entry taken by TryCancel (or CancelAll) leaves the map under the lock, callbacks and all.
//   A StartTimeoutTask that comes after it finds no entry and starts a new one (true: send
//   again); one that came before has added its callback to what TryCancel hands out. No callback
//   can be added to an entry nobody will answer.
// - When the time limit and StartTimeoutTask meet: once the timer has expired an entry's timeout
//   its task will drop the key, so StartTimeoutTask treats that entry as gone and puts a new one
//   in its place instead of adding a callback to the dying one.
// - A task whose time limit passed removes its key only while the map still holds its own
//   timeout: an entry started anew for the same key meanwhile stays.
#pragma once

#include "framework/Timer/ITimer.h"

#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QuenFramework::Timer {

template <typename TKey, typename TCallback>
class CallbackTimeoutHolder final {
public:
    static constexpr int ConcurrencyLevel = 2;
    static constexpr int DefaultCapacity = 31;

    template <typename TTKey, typename TTCallback>
    class CallbackTimeoutTask;

    // The map behind the holder, shared with the timer tasks of its entries: a key's time-limit
    // timeout, and its task, which carries the entry's flag and callbacks.
    template <typename TTKey, typename TTCallback>
    struct TimeoutMap {
        struct Entry {
            std::shared_ptr<ITimeout> timeout;
            std::shared_ptr<CallbackTimeoutTask<TTKey, TTCallback>> task;
        };
        std::mutex mutex;
        std::unordered_map<TTKey, Entry> entries;
    };

    template <typename TTKey, typename TTCallback>
    class CallbackTimeoutTask final : public ITimerTask {
    public:
        CallbackTimeoutTask(std::weak_ptr<TimeoutMap<TTKey, TTCallback>> timeoutHolder, TTKey key)
            : _timeoutHolder(std::move(timeoutHolder)), _key(std::move(key)) {}

        // The time limit passed: drop the key, unless it is another entry's by now. No callback
        // is called.
        void Run(ITimeout& timeout) override {
            auto map = _timeoutHolder.lock();
            if (!map) return;
            std::lock_guard lock(map->mutex);
            auto it = map->entries.find(_key);
            if (it == map->entries.end() || it->second.timeout.get() != &timeout) return;
            map->entries.erase(it);
        }

        // Under the map's lock only.
        bool IsStartedRealTask = false;
        std::vector<TTCallback> Callbacks;

    private:
        std::weak_ptr<TimeoutMap<TTKey, TTCallback>> _timeoutHolder;
        TTKey _key;
    };

    CallbackTimeoutHolder(ITimer& timer, TimeSpan timeoutTs) : _timer(timer), _timeoutTs(timeoutTs) {
        _timeoutHolder->entries.reserve(DefaultCapacity);
    }
    ~CallbackTimeoutHolder() { CancelAll(); }
    CallbackTimeoutHolder(const CallbackTimeoutHolder&) = delete;
    CallbackTimeoutHolder& operator=(const CallbackTimeoutHolder&) = delete;

    // True for the caller that must send the real request.
    [[nodiscard]] bool StartTimeoutTask(const TKey& key, TCallback callback) {
        std::lock_guard lock(_timeoutHolder->mutex);
        auto it = _timeoutHolder->entries.find(key);
        if (it == _timeoutHolder->entries.end() || it->second.timeout->Expired()) {
            auto task = std::make_shared<Task>(_timeoutHolder, key);
            auto timeout = _timer.NewTimeout(task, _timeoutTs);
            it = _timeoutHolder->entries.insert_or_assign(key, Entry{std::move(timeout), std::move(task)}).first;
        }
        Task& task = *it->second.task;
        const bool first = !task.IsStartedRealTask;
        task.IsStartedRealTask = true;
        if (!IsNull(callback)) task.Callbacks.push_back(std::move(callback));
        return first;
    }

    [[nodiscard]] bool ContainsKey(const TKey& key) const {
        std::lock_guard lock(_timeoutHolder->mutex);
        return _timeoutHolder->entries.contains(key);
    }

    // Takes the key's entry; true with its callbacks, in the order they were added, when its time
    // limit could still be cancelled. The key is gone either way.
    bool TryCancel(const TKey& key, std::vector<TCallback>& callbacks) {
        callbacks.clear();
        std::lock_guard lock(_timeoutHolder->mutex);
        auto it = _timeoutHolder->entries.find(key);
        if (it == _timeoutHolder->entries.end()) return false;
        Entry entry = std::move(it->second);
        _timeoutHolder->entries.erase(it);
        if (!entry.timeout->Cancel()) return false;
        callbacks = std::move(entry.task->Callbacks);
        return true;
    }

    // Empties the map at once, then cancels the old entries' time limits. No callback is called.
    void CancelAll() {
        std::unordered_map<TKey, Entry> old;
        {
            std::lock_guard lock(_timeoutHolder->mutex);
            old.swap(_timeoutHolder->entries);
            _timeoutHolder->entries.reserve(DefaultCapacity);
        }
        for (auto& [key, entry] : old) entry.timeout->Cancel();
    }

private:
    using Task = CallbackTimeoutTask<TKey, TCallback>;
    using Map = TimeoutMap<TKey, TCallback>;
    using Entry = typename Map::Entry;

    static bool IsNull(const TCallback& callback) {
        if constexpr (std::is_constructible_v<bool, const TCallback&>) {
            return !static_cast<bool>(callback);
        } else {
            return false;
        }
    }

    ITimer& _timer;
    TimeSpan _timeoutTs;
    std::shared_ptr<Map> _timeoutHolder = std::make_shared<Map>();
};

} // namespace QuenFramework::Timer
