// A UI component's event (a button's click, a slider's change): listeners added and removed
// in code, invoked in the order added. A copy of a component starts with no listeners, since
// they belong to whoever added them to the original.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace TesselEngine {

template <typename... Args>
class UIEvent final {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    // Answers a token for RemoveListener.
    uint64_t AddListener(Listener listener) {
        _listeners.push_back({++_nextId, std::move(listener)});
        return _nextId;
    }
    void RemoveListener(uint64_t token) {
        std::erase_if(_listeners, [&](const auto& entry) { return entry.first == token; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    [[nodiscard]] int listenerCount() const { return static_cast<int>(_listeners.size()); }

    // A listener added or removed during the call takes effect from the next call.
    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<uint64_t, Listener>> _listeners;
    uint64_t _nextId = 0;
};

} // namespace TesselEngine
