#include "framework/PlayerLoopHooker.h"

#include "engine/Loop/PlayerLoop.h"
#include "engine/Threading/Thread.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/NetworkInfo.h"
#include "framework/Utils/PlayerLoopUtils.h"

namespace QuenFramework {

Core::MpscQueue<PlayerLoopHooker::Action> PlayerLoopHooker::_actionQueue;
std::atomic<int32_t> PlayerLoopHooker::_mainThreadID{0};
TesselEngine::Event<> PlayerLoopHooker::PlayerLoopUpdateEvent;

void PlayerLoopHooker::Init() {
    _mainThreadID.store(TesselEngine::Thread::CurrentManagedThreadId());
    HookPlayerLoop();
}

void PlayerLoopHooker::HookPlayerLoop() {
    using TesselEngine::PlayerLoop;
    auto loop = PlayerLoop::GetCurrentPlayerLoop();
    Utils::PlayerLoopUtils::AddToPlayerLoop(&PlayerLoopHooker::OnUpdate, typeid(PlayerLoopHooker), loop,
                                            typeid(TesselEngine::PlayerLoopPhases::Update), Utils::PlayerLoopUtils::AddMode::End);
    PlayerLoop::SetPlayerLoop(std::move(loop));
}

void PlayerLoopHooker::Add(Action action) { _actionQueue.Enqueue(std::move(action)); }

int32_t PlayerLoopHooker::MainThreadID() { return _mainThreadID.load(); }

void PlayerLoopHooker::Unload() {
    Log::QuenLogger::Info("PlayerLoopHooker.Unload");
    _actionQueue.Clear();
}

void PlayerLoopHooker::OnUpdate() {
    // Nothing is caught: an action that throws ends this pass, and what is still queued runs in
    // the next frame's pass.
    while (auto action = _actionQueue.TryDequeue()) (*action)();
    if (PlayerLoopUpdateEvent.HasSubscribers()) PlayerLoopUpdateEvent.Raise();
    // The network watcher exists from the first load's core initialisation on.
    if (auto* networkInfo = App::Current().NetworkInfo()) networkInfo->CheckNetworkChange();
}

} // namespace QuenFramework
