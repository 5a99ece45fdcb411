/*
 * Runs the countdowns as one coroutine on the farm scene's behaviour. Each round picks the tick
 * length from the land and speed data, waits, then ticks the events that have something to count,
 * which change that same data for the next round. Stopping and restarting go through the kept
 * coroutine handle, and a flag made for each run tells whether it is still going.
 */
#include "farm/Modules/Farm/Timer/FarmTimerManager.h"

#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/Scenes/SceneBehaviour.h"

namespace Modules::Farm::Timer {

namespace {

QuenFramework::Scenes::SceneBehaviour* FarmBehaviour() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    return controller != nullptr ? controller->SceneBehaviour() : nullptr;
}

// Marks the routine as running for as long as its frame lives.
struct RunningMark {
    explicit RunningMark(std::shared_ptr<bool> flag) : running(std::move(flag)) { *running = true; }
    ~RunningMark() { *running = false; }
    // A copy's destructor would clear the flag while the routine still runs.
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    std::shared_ptr<bool> running;
};

} // namespace

FarmTimerManager& FarmTimerManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmTimerManager>(); }

void FarmTimerManager::OnCreate() {
    // The order added is the tick order: fertilizer comes before crops, so when speed time ends,
    // the crops of that same tick already see factor 1.
    AddEvent<FriendTimerEvent>();
    AddEvent<FertilTimerEvent>();
    AddEvent<VegetableGrowTimerEvent>();
}

void FarmTimerManager::StartTimer() {
    StopTimer();
    auto* behaviour = FarmBehaviour();
    if (behaviour == nullptr) return;
    _timer = behaviour->StartCoroutine(GetCommonTimer());
}

void FarmTimerManager::StopTimer() {
    if (!_timer) return;
    // Without a behaviour there is nothing to stop, but the handle is still dropped and the flag
    // lowered.
    if (auto* behaviour = FarmBehaviour()) behaviour->StopCoroutine(*_timer);
    _timer.reset();
    *_running = false;
}

bool FarmTimerManager::IsRunning() const { return *_running; }

int FarmTimerManager::GetInterval() const {
    auto& land = FarmLandManager::Get();
    if (land.SpeedState().SpeedLeftDT > 0 && land.HasGrowingVegetable()) return land.SpeedState().SpeedStatus;
    return 1;
}

TesselEngine::Routine FarmTimerManager::GetCommonTimer() {
    // A fresh flag per run: a stopped run's frame may end after the next run has begun.
    _running = std::make_shared<bool>(false);
    RunningMark mark(_running);
    int timerIntervalBase = 0;
    for (auto& [type, event] : _timerList) event->OnStart();
    bool exc = true;
    while (exc) {
        // The host sends factors of 1 and more; anything below ticks once a second.
        const int k = std::max(1, GetInterval());
        // Ticks left in the current second. At factor 3 the waits are 1/3 second and the count
        // goes 3, 2, 1, 0, so the third tick completes the second. A factor that changes midway
        // alters the next wait at once, but the count only from the next second.
        if (timerIntervalBase == 0) timerIntervalBase = k;
        auto wait = TesselEngine::WaitForSeconds(1.0 / k);
        co_await std::move(wait);

        timerIntervalBase -= 1;
        bool ran = false;
        for (auto& [type, event] : _timerList) {
            if (!event->EnableExc()) continue;
            ran = true;
            event->OnTimerExc(timerIntervalBase <= 0);
        }
        // A run started with nothing to count still waits one tick before it ends here.
        if (!ran) {
            timerIntervalBase = 0;
            exc = false;
        } else if (timerIntervalBase <= 0) {
            timerIntervalBase = 0;
        }
    }
}

} // namespace Modules::Farm::Timer
