// The hop to the main thread: work that touches game state goes through Run. On the main
// thread it runs at once; elsewhere it waits for the per-frame hook's next pass.
#pragma once

#include <functional>

namespace QuenFramework {

class MainThreadDispatcher final {
public:
    using Action = std::function<void()>;

    MainThreadDispatcher() = delete;

    // Whether the calling thread is the one that ran start-up.
    [[nodiscard]] static bool IsMainThread();
    static void Run(Action action);
};

} // namespace QuenFramework
