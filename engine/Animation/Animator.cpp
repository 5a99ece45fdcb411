/*
 * Steps the state machines of a controller, one per layer, and turns their progress into callbacks
 * and root motion. A frame enters through Advance, which moves each layer's clip times, fires clip
 * events, finishes fades or starts transitions, then runs the state behaviours and lastly the move
 * and IK handlers. Play, the CrossFade family and authored transitions all rewrite the same
 * LayerRun slots and bump _generation, which tells an Advance in progress that its slots have
 * changed. Scripts may destroy, disable or re-target the animator from a callback, so a Ref to
 * itself and the counters are checked again after callbacks.
 */
#include "engine/Animation/Animator.h"

#include "engine/Animation/AnimationSystem.h"
#include "engine/Animation/AnimatorHandlers.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"
#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

// Bumping both counters first makes an Advance or a behaviour pass that is already running drop
// its remaining work on the old layers. A null controller leaves the animator with no layers, so
// layerCount() is 0 and the lookups find nothing.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    ++_generation;
    ++_controllerGeneration;
    _layers.clear();
    _behaviours.clear();
    _hasBehaviours = false;
    if (!_controller) return;
    for (const auto& layer : _controller->layers()) {
        LayerRun run;
        // An out-of-range default is pulled to the nearest state: 7 in a layer of three states
        // starts state 2. A layer without states is still added, with current.state at -1, so that
        // layer numbers match the controller's.
        if (!layer.states.empty()) run.current = Starting(std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1), 0);
        _layers.push_back(std::move(run));
    }
    // Only the declared names are written; nothing here clears parameters set under other names.
    for (const auto& parameter : _controller->parameters()) _parameters.SetBool(parameter.name, parameter.defaultBool);
    MakeBehaviours();
}

// Builds _behaviours with the same layer and state indices as the controller, pushing an empty
// list for a state that has none. CallBehaviours indexes it by layer and state number and depends
// on that match.
void Animator::MakeBehaviours() {
    for (const auto& layer : _controller->layers()) {
        auto& perState = _behaviours.emplace_back();
        for (const auto& state : layer.states) {
            auto& made = perState.emplace_back();
            for (const auto& typeName : state.behaviours) {
                auto behaviour = StateMachineBehaviourRegistry::Current().Create(typeName);
                if (behaviour == nullptr) {
                    Console::LogWarning("The state behaviour \"" + typeName + "\" of state \"" + state.name + "\" is not registered; the state runs without it");
                    // Skipping keeps null pointers out of the list, so the call pass can
                    // dereference each entry unchecked.
                    continue;
                }
                made.push_back(std::move(behaviour));
                _hasBehaviours = true;
            }
        }
    }
}

void Animator::OnEnable() {
    // Builds the layers only when there are none, so an animator that was disabled goes on from
    // the states and times it had.
    if (_layers.empty() && _controller) SetRuntimeAnimatorController(_controller);
    AnimationSystem::Current().Add(*this);
}

void Animator::OnDisable() { AnimationSystem::Current().Remove(*this); }

std::string Animator::GetLayerName(int layer) const {
    if (!_controller || layer < 0 || layer >= layerCount()) return {};
    return _controller->layers()[static_cast<size_t>(layer)].name;
}

// Null for any index out of range, including the -1 of an empty slot, so callers can pass a slot's
// state unchecked. The pointer leads into the controller's own state list.
const AnimatorState* Animator::State(int layer, int index) const {
    if (!_controller || layer < 0 || layer >= layerCount() || index < 0) return nullptr;
    const auto& states = _controller->layers()[static_cast<size_t>(layer)].states;
    return index < static_cast<int>(states.size()) ? &states[static_cast<size_t>(index)] : nullptr;
}

// The layer is both input and output: a negative one searches the layers in order, another
// restricts the search to that layer. Both outputs are written only on a match, by short name or
// full path. If layers 1 and 2 both hold the name, -1 resolves to 1.
bool Animator::Find(int stateHash, int& layer, int& index) const {
    if (!_controller) return false;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const auto& states = _controller->layers()[static_cast<size_t>(l)].states;
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].nameHash == stateHash || states[i].fullPathHash == stateHash) {
                layer = l;
                index = static_cast<int>(i);
                return true;
            }
        }
    }
    return false;
}

bool Animator::HasState(int layer, int stateHash) const {
    // Find writes the layer it resolves, so it gets a local copy.
    int l = layer;
    int index = 0;
    return Find(stateHash, l, index);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) { Play(StringToHash(stateName), layer, normalizedTime); }

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int l = layer;
    int index = 0;
    if (!Find(stateHash, l, index)) {
        Console::LogWarning("Animator.GotoState: State could not be found");
        return;
    }
    LayerRun& run = _layers[static_cast<size_t>(l)];
    const AnimatorState* state = State(l, index);
    const float length = state->motion ? state->motion->length() : 0;
    // When an event receiver calls this during Advance, the new count stops that advance before it
    // touches the replaced slot.
    ++_generation;
    // Any running fade ends here, even when KeepTime then leaves the current state playing.
    run.next = {};
    run.fadeDuration = run.fadeElapsed = 0;
    // KeepTime has to be caught before the multiplication below: minus infinity times a length of
    // 0 is NaN.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (run.current.state == index) return;
        run.current = Starting(index, 0);
        return;
    }
    // A normalizedTime of 0.5 on a 2 second clip starts at 1 second; a state without a clip has
    // length 0 and starts at 0.
    run.current = Starting(index, normalizedTime * length);
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
    CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedTimeOffset, normalizedTransitionTime);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset, float normalizedTransitionTime) {
    int l = layer;
    int index = 0;
    if (!Find(stateHash, l, index)) {
        Console::LogWarning("Animator.GotoState: State could not be found");
        return;
    }
    // The duration is a share of the state being left: 0.25 of a 2 second clip fades for 0.5
    // seconds. Without a current clip the length is 0, and BeginFade then switches at once.
    const AnimatorState* current = State(l, _layers[static_cast<size_t>(l)].current.state);
    const float currentLength = current != nullptr && current->motion ? current->motion->length() : 0;
    StartFade(stateHash, l, normalizedDuration * currentLength, normalizedTimeOffset, true, normalizedTransitionTime);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer, float fixedTimeOffset) {
    int l = layer;
    int index = 0;
    if (!Find(StringToHash(stateName), l, index)) {
        Console::LogWarning("Animator.GotoState: State could not be found");
        return;
    }
    // Duration and offset are already in seconds, so neither is scaled by a clip length.
    StartFade(StringToHash(stateName), l, seconds, fixedTimeOffset, false);
}

void Animator::StartFade(int stateHash, int layer, float seconds, float offset, bool offsetIsNormalized, float transitionTime) {
    int l = layer;
    int index = 0;
    if (!Find(stateHash, l, index)) return;
    const AnimatorState* target = State(l, index);
    const float length = target->motion ? target->motion->length() : 0;
    // The offset is a share of the target's length, unlike the duration: 0.5 into a 3 second clip
    // starts at 1.5 seconds.
    BeginFade(l, index, seconds, offsetIsNormalized ? offset * length : offset, transitionTime);
}

// Both scripted fades and authored transitions end here. A fade begun during another one replaces
// next and restarts the fade clock, while current stays the source.
void Animator::BeginFade(int layer, int index, float seconds, float startTime, float transitionTime) {
    LayerRun& run = _layers[static_cast<size_t>(layer)];
    ++_generation;
    // With nothing to fade from, or no time to fade in, the target becomes current immediately and
    // no transition is ever visible.
    if (run.current.state < 0 || seconds <= 0) {
        run.current = Starting(index, startTime);
        run.next = {};
        run.fadeDuration = run.fadeElapsed = 0;
        return;
    }
    run.next = Starting(index, startTime);
    run.fadeDuration = seconds;
    // A transitionTime of 0.5 with a 2 second fade starts the clock at 1 second, so half the fade
    // remains.
    run.fadeElapsed = std::clamp(transitionTime, 0.0f, 1.0f) * seconds;
}

// Reads the previousTime and time that AdvancePlaying stored, so it is meaningful only after the
// layer has advanced in this frame.
bool Animator::ExitTimeReached(int layer, const Playing& playing, float exitTime) const {
    const AnimatorState* state = State(layer, playing.state);
    const float length = state != nullptr && state->motion ? state->motion->length() : 0;
    const float from = length > 0 ? playing.previousTime / length : 0;
    const float to = length > 0 ? playing.time / length : 0;
    // From 1 upwards the exit time counts whole loops from the state's start: 2.5 means two and a
    // half plays. Once reached it stays reached, so a transition held back by its conditions can
    // still start later.
    if (exitTime >= 1) return to >= exitTime;
    // Below 1 the exit point comes once per loop: the last one at or before `to` must lie in
    // this advance.
    const float point = std::floor(to - exitTime) + exitTime;
    // The first loop has not come to the point yet: at 0.5 with exit time 0.75, floor(-0.25) +
    // 0.75 gives -0.25.
    if (point < 0) return false;
    // With exit time 0.75, an advance from 1.7 to 1.8 gives the point 1.75 and passes; the next,
    // from 1.8 to 1.9, gives 1.75 again and does not. The second test lets a state's first advance
    // count a point lying exactly at its start, such as exit time 0.
    return point > from || (playing.previousFresh && point >= from);
}

// An empty list holds, so a transition may depend on exit time alone. Mode If wants the parameter
// true, any other mode wants it false.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    return std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const AnimatorCondition& c) {
        return _parameters.GetBool(c.parameter) == (c.mode == AnimatorConditionMode::If);
    });
}

void Animator::TakeTransition(int layer) {
    const LayerRun& run = _layers[static_cast<size_t>(layer)];
    const AnimatorState* source = State(layer, run.current.state);
    if (source == nullptr) return;
    for (const auto& transition : source->transitions) {
        if (transition.hasExitTime && !ExitTimeReached(layer, run.current, transition.exitTime)) continue;
        if (!ConditionsHold(transition)) continue;
        const AnimatorState* target = State(layer, transition.destinationState);
        // A destination outside the layer is passed over and the next transition gets its chance.
        if (target == nullptr) continue;
        const float sourceLength = source->motion ? source->motion->length() : 0;
        const float targetLength = target->motion ? target->motion->length() : 0;
        // A relative duration is a share of the source's length, so 0.25 of 2 seconds is 0.5
        // seconds, whereas the offset is a share of the target's length.
        const float seconds = transition.hasFixedDuration ? transition.duration : transition.duration * sourceLength;
        BeginFade(layer, transition.destinationState, seconds, transition.offset * targetLength, 0);
        return;
    }
}

// Works in two phases, because a callback may change layers and slots: first the calls are
// collected, then each is checked against the present state and made. The calls share ownership of
// their behaviours, which therefore outlive a controller swap in the middle of the pass.
bool Animator::CallBehaviours() {
    if (!_hasBehaviours) return true;
    enum class Kind { Enter, Update, Exit };
    struct Call {
        Kind kind;
        int layer;
        uint64_t serial;
        std::shared_ptr<StateMachineBehaviour> behaviour;
        Playing last;  // the state left, for an exit
    };
    const auto behavioursOf = [&](int layer, int state) -> const Behaviours& {
        static const Behaviours none;
        const auto& perState = _behaviours[static_cast<size_t>(layer)];
        return state >= 0 && state < static_cast<int>(perState.size()) ? perState[static_cast<size_t>(state)] : none;
    };
    // Several behaviours of one state carry the same serial, so only the first of their enter
    // calls adds the entry.
    const auto markEntered = [](LayerRun& run, const Playing& playing) {
        if (std::none_of(run.entered.begin(), run.entered.end(), [&](const Entered& e) { return e.serial == playing.serial; })) {
            run.entered.push_back({playing.serial, playing});
        }
    };
    const auto markLeft = [](LayerRun& run, uint64_t serial) -> bool {
        return std::erase_if(run.entered, [&](const Entered& e) { return e.serial == serial; }) > 0;
    };

    // What this pass calls, decided before any call: enters, then updates, then exits, per layer.
    std::vector<Call> calls;
    for (int l = 0; l < layerCount(); ++l) {
        LayerRun& run = _layers[static_cast<size_t>(l)];
        const Playing* slots[] = {&run.current, &run.next};
        std::vector<const Playing*> playingBefore;
        for (const Playing* slot : slots) {
            if (slot->state < 0) continue;
            const auto seen = std::find_if(run.entered.begin(), run.entered.end(), [&](const Entered& e) { return e.serial == slot->serial; });
            if (seen != run.entered.end()) {
                // Kept up to date because the slot may be overwritten before the next pass, and
                // the exit then reports this reading.
                seen->last = *slot;
                playingBefore.push_back(slot);
                continue;
            }
            const auto& behaviours = behavioursOf(l, slot->state);
            // No enter call will follow to mark this state, so it is marked here.
            if (behaviours.empty()) markEntered(run, *slot);
            for (const auto& b : behaviours) calls.push_back({Kind::Enter, l, slot->serial, b, {}});
        }
        for (const Playing* slot : playingBefore) {
            for (const auto& b : behavioursOf(l, slot->state)) calls.push_back({Kind::Update, l, slot->serial, b, {}});
        }
        std::vector<Entered> left;
        for (const Entered& e : run.entered) {
            // A finished fade copies next into current with its serial, so the destination is not
            // entered twice and only the source counts as left. Empty slots have serial 0 while
            // Starting counts from 1, so they match no entry.
            if (e.serial != run.current.serial && e.serial != run.next.serial) left.push_back(e);
        }
        for (const Entered& e : left) {
            const auto& behaviours = behavioursOf(l, e.last.state);
            if (behaviours.empty()) markLeft(run, e.serial);
            for (const auto& b : behaviours) calls.push_back({Kind::Exit, l, e.serial, b, e.last});
        }
    }

    Ref<Animator> self(this);
    const uint64_t controllerGeneration = _controllerGeneration;
    const AnimatorControllerPlayable playable(this);
    for (const Call& call : calls) {
        if (!self || !isActiveAndEnabled()) return false;
        // The collected layer numbers belong to the old layers, so the rest of the calls are
        // dropped. The result is still true, and Advance goes on to root motion.
        if (_controllerGeneration != controllerGeneration) return true;
        LayerRun& run = _layers[static_cast<size_t>(call.layer)];
        AnimatorStateInfo info;
        if (call.kind == Kind::Exit) {
            // Removed before the callback runs, so a pass that is cut short here does not send
            // this exit again.
            markLeft(run, call.serial);
            info = Info(call.layer, call.last);
        } else {
            // A callback before may have replaced the state: then it is not (or no longer) playing.
            const Playing* slot = run.current.serial == call.serial ? &run.current : run.next.serial == call.serial ? &run.next : nullptr;
            if (slot == nullptr || slot->state < 0) continue;
            if (call.kind == Kind::Enter) markEntered(run, *slot);
            info = Info(call.layer, *slot);
        }
        StateMachineBehaviour& b = *call.behaviour;
        switch (call.kind) {
        case Kind::Enter:
            b.OnStateEnter(*this, info, call.layer);
            // The first overload may have destroyed the animator, so it is checked before the
            // second gets a reference to it.
            if (self) b.OnStateEnter(*this, info, call.layer, playable);
            break;
        case Kind::Update:
            b.OnStateUpdate(*this, info, call.layer);
            if (self) b.OnStateUpdate(*this, info, call.layer, playable);
            break;
        case Kind::Exit:
            b.OnStateExit(*this, info, call.layer);
            if (self) b.OnStateExit(*this, info, call.layer, playable);
            break;
        }
    }
    return self && isActiveAndEnabled();
}

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    const AnimatorState* state = State(layer, playing.state);
    if (state == nullptr) return info;
    info.fullPathHash = state->fullPathHash;
    info.shortNameHash = state->nameHash;
    info.speed = state->speed;
    if (state->motion) {
        info.length = state->motion->length();
        info.loop = state->motion->isLooping();
        // Not wrapped at 1: 3 seconds into a looping 2 second clip reads 1.5.
        info.normalizedTime = info.length > 0 ? playing.time / info.length : 0;
    }
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, _layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    // Outside a transition next.state is -1, so Info returns its default values.
    return Info(layer, _layers[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].next.state >= 0;
}

void Animator::Advance(float deltaTime) {
    const float dt = deltaTime * _speed;
    // Must be read before the loop, which moves the fade clocks and may replace the states.
    const Vector3 rootSpeed = RootSpeed();  // what played during this frame
    Ref<Animator> self(this);
    uint64_t generation = _generation;
    for (int l = 0; l < layerCount(); ++l) {
        // The result is tested first, since after a false the animator may be gone and _generation
        // must not be read. Stopping here also leaves the later layers where they were for this
        // frame.
        if (!AdvancePlaying(l, _layers[static_cast<size_t>(l)].current, dt) || generation != _generation) break;
        if (_layers[static_cast<size_t>(l)].next.state >= 0) {
            if (!AdvancePlaying(l, _layers[static_cast<size_t>(l)].next, dt) || generation != _generation) break;
            LayerRun& fading = _layers[static_cast<size_t>(l)];
            // The absolute value lets a fade finish when the animator runs backwards; the states'
            // own speeds do not affect the fade clock.
            fading.fadeElapsed += std::fabs(dt);
            // The small allowance absorbs rounding in the summed steps, so a fade does not last a
            // frame longer because its sum fell just short.
            if (fading.fadeElapsed + 1e-6f < fading.fadeDuration) continue;
            fading.current = fading.next;
            fading.next = {};
            fading.fadeDuration = fading.fadeElapsed = 0;
            continue;  // the destination's own transitions are tried from the next frame on
        }
        TakeTransition(l);
        // TakeTransition bumps the count through BeginFade; reading it again keeps this layer's
        // own transition from stopping the next layers.
        generation = _generation;
    }
    if (!self || !isActiveAndEnabled()) return;
    if (!CallBehaviours()) return;
    _deltaPosition = transform()->TransformDirection(rootSpeed) * dt;
    // Divided by the unscaled frame time, so the animator's speed shows in the velocity: root
    // speed 1 at speed 2 over 0.1 seconds moves 0.2 and gives 2.
    _velocity = deltaTime > 0 ? _deltaPosition / deltaTime : Vector3{};
    MoveAndIK();
}

Vector3 Animator::RootSpeed() const {
    Vector3 sum;
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& run = _layers[static_cast<size_t>(l)];
        const auto speedOf = [&](const Playing& playing) {
            const AnimatorState* state = State(l, playing.state);
            return state != nullptr && state->motion ? state->motion->averageSpeed() * state->speed : Vector3{};
        };
        // The next state's share of the blend: 0.5 seconds into a 2 second fade gives 0.25,
        // leaving 0.75 for the current state. Without a fade it is 0.
        const float w = run.next.state >= 0 && run.fadeDuration > 0 ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 0.0f;
        sum = sum + speedOf(run.current) * (1 - w) + speedOf(run.next) * w;
    }
    return sum;
}

bool Animator::MoveAndIK() {
    GameObject* object = gameObject();
    Ref<Animator> self(this);
    // Gathers the enabled behaviours that implement T before any is called, since a callback may
    // add or remove components. The pointer argument only names T and is never read.
    const auto receivers = [&]<typename T>(T*) {
        std::vector<Ref<Behaviour>> found;
        for (auto* behaviour : object->GetComponents<Behaviour>()) {
            if (behaviour->isActiveAndEnabled() && dynamic_cast<T*>(behaviour) != nullptr) found.emplace_back(behaviour);
        }
        return found;
    };
    const auto movers = receivers(static_cast<IAnimatorMoveHandler*>(nullptr));
    if (movers.empty()) {
        if (_applyRootMotion) transform()->SetPosition(transform()->position() + _deltaPosition);
    }
    for (const auto& mover : movers) {
        if (!self || !isActiveAndEnabled()) return false;
        // An earlier mover may have destroyed or disabled this one, so it is checked again just
        // before its call.
        if (auto* handler = dynamic_cast<IAnimatorMoveHandler*>(mover.Get()); handler != nullptr && mover->isActiveAndEnabled()) handler->OnAnimatorMove();
    }
    if (!self || !isActiveAndEnabled() || !_controller) return false;
    const auto controller = _controller;  // a callback may swap it
    for (int l = 0; l < static_cast<int>(controller->layers().size()); ++l) {
        if (!controller->layers()[static_cast<size_t>(l)].iKPass) continue;
        ++_ikPassCount;
        // Gathered anew for each layer, so a handler enabled during one layer's pass takes part in
        // the next.
        for (const auto& ik : receivers(static_cast<IAnimatorIKHandler*>(nullptr))) {
            if (!self || !isActiveAndEnabled()) return false;
            if (auto* handler = dynamic_cast<IAnimatorIKHandler*>(ik.Get()); handler != nullptr && ik->isActiveAndEnabled()) handler->OnAnimatorIK(l);
        }
    }
    return true;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f); }

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f); }

// The playing slot lies inside _layers, which an event receiver may rebuild, so its fields are all
// written before the events fire and it is not touched afterwards.
bool Animator::AdvancePlaying(int layer, Playing& playing, float dt) {
    const AnimatorState* state = State(layer, playing.state);
    if (state == nullptr) return true;
    const float from = playing.time;
    playing.time += dt * state->speed;
    playing.previousTime = from;
    // A frame that moves no time is no advance: the state's start, with its events at time 0,
    // waits for the first frame that does (else a state entered in such a frame loses them).
    if (playing.time == from) {
        playing.previousFresh = false;
        return true;
    }
    const bool fresh = playing.fresh;
    playing.fresh = false;
    playing.previousFresh = fresh;
    if (!state->motion || state->motion->events().empty()) return true;
    Ref<Animator> self(this);
    const bool unchanged = FireEvents(*state->motion, from, playing.time, fresh);
    return self && unchanged;
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const float length = clip.length();
    // Time that runs backwards fires no events.
    if (to <= from || length <= 0) return true;
    const uint64_t generation = _generation;
    Ref<Animator> self(this);
    // Each clip cycle passed in (from, to]; a clip that does not loop has only the first.
    const auto firstCycle = static_cast<int64_t>(std::floor(from / length));
    // On a looping 2 second clip, an advance from 3.5 to 4.5 covers cycles 1 and 2, so an event at
    // 0.25 fires once, at 4.25. A clip that does not loop and is already past its end has a first
    // cycle above 0, and the loop does not run.
    const auto lastCycle = clip.isLooping() ? static_cast<int64_t>(std::floor(to / length)) : 0;
    const auto events = clip.events();  // receivers may change the clip's events
    for (int64_t cycle = std::max<int64_t>(firstCycle, 0); cycle <= lastCycle; ++cycle) {
        const float base = static_cast<float>(cycle) * length;
        for (const auto& event : events) {
            const float at = base + event.time;
            // An event exactly at the start belonged to the previous advance, which included its
            // end, so it fires here only on the state's first advance.
            const bool passed = (includeFrom && at == from) || (at > from && at <= to);
            if (!passed) continue;
            MessageArgument argument{event.stringParameter, event.floatParameter, event.intParameter};
            if (!gameObject()->SendMessage(event.functionName, argument)) {
                Console::LogWarning("'" + name() + "' AnimationEvent '" + event.functionName + "' on animation '" + clip.name() +
                                    "' has no receiver! Are you missing a component?");
            }
            // Also stops after a Play or fade begun by the receiver, so no further events of the
            // replaced state are sent.
            if (!self || generation != _generation || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

} // namespace TesselEngine
