/*
 * Compares managed thread ids, so an action given to Run on the main thread has already finished
 * when Run returns.
 */
#include "framework/MainThreadDispatcher.h"

#include "engine/Threading/Thread.h"
#include "framework/PlayerLoopHooker.h"

namespace QuenFramework {

bool MainThreadDispatcher::IsMainThread() {
    return TesselEngine::Thread::CurrentManagedThreadId() == PlayerLoopHooker::MainThreadID();
}

void MainThreadDispatcher::Run(Action action) {
    if (IsMainThread()) {
        action();
        return;
    }
    PlayerLoopHooker::Add(std::move(action));
}

} // namespace QuenFramework
