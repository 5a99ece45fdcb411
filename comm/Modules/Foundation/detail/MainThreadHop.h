// The global managers' thread rules: their state lives on the main thread; fetches may come from
// any thread and hop there, answers and clean-ups insist on being there already.
#pragma once

#include "framework/Core/Exceptions.h"
#include "framework/MainThreadDispatcher.h"

#include <functional>
#include <memory>
#include <utility>

namespace QuenFramework::Modules::Foundation::Detail {

inline void RequireMainThread() {
    if (!MainThreadDispatcher::IsMainThread()) throw InvalidOperationException("MUST be called from MainThread");
}

// Lives as long as its manager; a hop queued from another thread runs only while it does, so a
// manager destroyed at teardown is never touched by a late hop.
class LifeToken final {
public:
    // Runs `action` at once on the main thread, else in the per-frame hook's next pass.
    void RunOnMainThread(std::function<void()> action) const {
        MainThreadDispatcher::Run([alive = std::weak_ptr<const char>(_alive), action = std::move(action)] {
            if (alive.expired()) return;
            action();
        });
    }

    // Lets an answer that arrives by another way than RunOnMainThread tell whether its manager lives.
    [[nodiscard]] std::weak_ptr<const char> Weak() const { return _alive; }

private:
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace QuenFramework::Modules::Foundation::Detail
