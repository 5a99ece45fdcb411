/*
 * Runs each started routine as a task that remembers its innermost suspended coroutine. Start runs
 * it to its first wait; the wait goes through Park to Arm, which notes what the task waits for and
 * since when. Three engine events then drive RunPass, which asks IsDue about the live tasks and
 * lets Resume continue those that are due. Stopping or returning only marks a task as ended; Sweep
 * removes it once no pass is under way.
 */
#include "engine/Routines/RoutineScheduler.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Scenes/AsyncOperation.h"
#include "engine/Time/Clock.h"

#include <algorithm>

namespace TesselEngine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    auto& promise = self.promise();
    // A nested routine hands control straight back to its parent, which becomes the leaf first so
    // that the next resume lands there.
    if (promise.continuation) {
        if (promise.task != nullptr) promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    // For a root this returns control to Resume, with the frame kept at its final suspension so
    // that done() and the stored error can still be read.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto* task = parent.promise().task;
    // The child shares the parent's task, so a wait inside it parks the whole chain.
    child.promise().task = task;
    child.promise().continuation = parent;
    if (task != nullptr) task->leaf = child;
    return child;
}

void detail::Park(Routine::Handle routine, RoutineWait wait) {
    auto* task = routine.promise().task;
    if (task == nullptr) return;  // a routine nobody runs stays where it is
    task->leaf = routine;
    task->scheduler->Arm(*task, std::move(wait));
}

RoutineScheduler::RoutineScheduler(Engine& engine) : _engine(engine) {
    _fixedToken = engine.Builtin(BuiltinSystem::FixedRoutines).Subscribe([this] { RunPass(Phase::Fixed); });
    _updateToken = engine.Builtin(BuiltinSystem::UpdateRoutines).Subscribe([this] { RunPass(Phase::Update); });
    _endToken = engine.Builtin(BuiltinSystem::EndOfFrame).Subscribe([this] { RunPass(Phase::EndOfFrame); });
}

RoutineScheduler::~RoutineScheduler() {
    // The handlers capture this, so they must be gone before the scheduler is.
    _engine.Builtin(BuiltinSystem::FixedRoutines).Unsubscribe(_fixedToken);
    _engine.Builtin(BuiltinSystem::UpdateRoutines).Unsubscribe(_updateToken);
    _engine.Builtin(BuiltinSystem::EndOfFrame).Unsubscribe(_endToken);
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    GameObject* object = owner.gameObject();
    if (object == nullptr || !object->activeInHierarchy()) {
        Console::LogError("Coroutine couldn't be started because the the game object '" + owner.name() + "' is inactive!");
        return {};
    }
    auto task = std::make_unique<detail::RoutineTask>();
    task->scheduler = this;
    // Ids start at 1, which leaves 0 for the empty Coroutine.
    task->id = ++_nextId;
    task->owner = &owner;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    auto& started = *task;
    _tasks.push_back(std::move(task));
    const Coroutine handle(started.id);
    // The raised depth puts off sweeping until the outermost call is through; that sweep also
    // removes a routine that returned without waiting.
    ++_passDepth;
    Resume(started);
    --_passDepth;
    if (_passDepth == 0) Sweep();
    return handle;
}

void RoutineScheduler::Stop(const Behaviour& owner, Coroutine coroutine) {
    for (auto& task : _tasks) {
        // The owner must match as well as the id. A routine that stops itself still runs on to its
        // next wait, but is not resumed after it.
        if (task->id == coroutine.Id() && task->owner.Get() == &owner) task->ended = true;
    }
    if (_passDepth == 0) Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& task : _tasks) {
        if (task->owner.Get() == &owner) task->ended = true;
    }
    if (_passDepth == 0) Sweep();
}

int RoutineScheduler::RunningCount(const Behaviour& owner) const {
    return static_cast<int>(std::count_if(_tasks.begin(), _tasks.end(), [&](const auto& task) {
        return !task->ended && task->owner.Get() == &owner;
    }));
}

void RoutineScheduler::Arm(detail::RoutineTask& task, RoutineWait wait) {
    task.wait = std::move(wait);
    task.armedFrame = _engine.FrameCount();
    task.armedPass = _pass;
    // The deadline is fixed when the wait begins: 0.5 seconds armed at time 2 is due at 2.5.
    if (task.wait.kind == RoutineWaitKind::GameSeconds) task.resumeAt = _engine.TimeSeconds() + task.wait.seconds;
    if (task.wait.kind == RoutineWaitKind::RealSeconds) task.resumeAt = Clock::RealtimeSinceStartup() + task.wait.seconds;
}

bool RoutineScheduler::IsDue(const detail::RoutineTask& task, Phase phase, uint64_t pass) const {
    const auto kind = task.wait.kind;
    switch (phase) {
    // A wait needs a later pass than the one it was armed in. An end-of-frame wait armed in update
    // pass 7 is due in end-of-frame pass 8 of the same frame; armed in pass 8, it waits for the
    // next such pass.
    case Phase::Fixed: return kind == RoutineWaitKind::FixedStep && task.armedPass < pass;
    case Phase::EndOfFrame: return kind == RoutineWaitKind::EndOfFrame && task.armedPass < pass;
    case Phase::Update: break;
    }
    // Update waits count frames instead, so even WaitForSeconds(0) holds until the next frame.
    if (task.armedFrame >= _engine.FrameCount()) return false;
    switch (kind) {
    case RoutineWaitKind::NextFrame: return true;
    // The small tolerance keeps rounding in the time sum from costing an extra frame.
    case RoutineWaitKind::GameSeconds: return _engine.TimeSeconds() >= task.resumeAt - 1e-9;
    case RoutineWaitKind::RealSeconds: return Clock::RealtimeSinceStartup() >= task.resumeAt - 1e-9;
    case RoutineWaitKind::Until: return !task.wait.predicate || task.wait.predicate();
    case RoutineWaitKind::Operation: return !task.wait.operation || task.wait.operation->isDone();
    default: return false;
    }
}

void RoutineScheduler::RunPass(Phase phase) {
    const uint64_t pass = ++_pass;
    ++_passDepth;
    // Routines started during the pass are appended and, being armed in this pass, not due.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        // This refers to the task, not its slot: a routine started during Resume may reallocate
        // the vector, which moves only the pointers.
        auto& task = *_tasks[i];
        if (task.ended || task.running) continue;
        if (!task.owner) {
            task.ended = true;
            continue;
        }
        bool due = false;
        try {
            due = IsDue(task, phase, pass);
        } catch (const std::exception& e) {
            // A throwing condition ends its own routine, and the pass goes on with the others.
            Console::LogError(std::string("Exception in a routine's wait condition: ") + e.what());
            task.ended = true;
        }
        // The condition may have stopped this very routine (or destroyed its object).
        if (due && !task.ended) Resume(task);
    }
    --_passDepth;
    if (_passDepth == 0) Sweep();
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
    // Cleared before resuming, because the routine arms its next wait inside resume().
    task.wait = {};
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.root.done()) {
        task.ended = true;
        // A nested routine's exception is rethrown in its parent, so it arrives here only if the
        // root let it through.
        if (auto error = task.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Console::LogError(std::string("Exception in a routine: ") + e.what());
            } catch (...) {
                Console::LogError("Exception in a routine");
            }
        }
    }
}

void RoutineScheduler::Sweep() {
    // Frames are destroyed after they left the list: their locals' destructors may call back.
    std::vector<std::unique_ptr<detail::RoutineTask>> dead;
    for (auto& task : _tasks) {
        if (task->ended && !task->running) dead.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
    // Keeps a Stop called from those destructors from sweeping again in the middle of the clear.
    ++_passDepth;
    dead.clear();
    --_passDepth;
}

} // namespace TesselEngine
