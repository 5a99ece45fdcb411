// Runs the timed routines of one engine: starts them, resumes them in their frame phase
// (fixed step, after Update, end of frame) and ends them with their behaviour.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Object.h"
#include "engine/Routines/Routine.h"

#include <memory>
#include <vector>

namespace TesselEngine {

class Behaviour;
class Engine;
class RoutineScheduler;

namespace detail {
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine::Handle root;             // owned
    std::coroutine_handle<> leaf;     // the innermost suspended routine, resumed next
    RoutineWait wait;
    int64_t armedFrame = 0;           // frame in which the wait began
    uint64_t armedPass = 0;           // pass number current when the wait began
    double resumeAt = 0;              // GameSeconds, RealSeconds
    bool running = false;
    bool ended = false;               // returned or stopped; the frame goes at the next sweep

    RoutineTask() = default;
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    ~RoutineTask() {
        if (root) root.destroy();
    }
};
} // namespace detail

class RoutineScheduler final {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs routine up to its first wait; refused (logged, empty result) while the owner's object
    // is inactive.
    Coroutine Start(Behaviour& owner, Routine routine);
    void Stop(const Behaviour& owner, Coroutine coroutine);
    void StopAll(const Behaviour& owner);
    [[nodiscard]] int RunningCount(const Behaviour& owner) const;

    void Arm(detail::RoutineTask& task, RoutineWait wait);

private:
    enum class Phase { Fixed, Update, EndOfFrame };
    void RunPass(Phase phase);
    [[nodiscard]] bool IsDue(const detail::RoutineTask& task, Phase phase, uint64_t pass) const;
    void Resume(detail::RoutineTask& task);
    void Sweep();

    Engine& _engine;
    std::vector<std::unique_ptr<detail::RoutineTask>> _tasks;
    uint64_t _nextId = 0;
    uint64_t _pass = 0;
    int _passDepth = 0;  // while > 0 tasks are only marked ended, never erased
    EventToken _fixedToken, _updateToken, _endToken;
};

} // namespace TesselEngine
