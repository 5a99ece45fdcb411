#include "engine/Android/UiThread.h"

#include "engine/Engine.h"

namespace TesselEngine::Android {

UiThread::UiThread(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::EndOfFrame).Subscribe([this] { RunPending(); });
}

UiThread::~UiThread() { _engine.Builtin(BuiltinSystem::EndOfFrame).Unsubscribe(_token); }

UiThread& UiThread::Current() { return Engine::Current().Service<UiThread>(); }

void UiThread::Post(std::function<void()> runnable) {
    if (runnable) _queue.push_back(std::move(runnable));
}

void UiThread::RunPending() {
    // What a runnable posts waits for the next turn, as on a looper.
    std::deque<std::function<void()>> turn;
    turn.swap(_queue);
    _running = true;
    for (auto& runnable : turn) runnable();
    _running = false;
}

} // namespace TesselEngine::Android
