#include "engine/Animation/Animator.h"

#include "engine/Animation/AnimationSystem.h"
#include "engine/Animation/AnimatorHandlers.h"
#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    ++_generation;
    _layers.clear();
    if (!_controller) return;
    for (const auto& layer : _controller->layers()) {
        LayerRun run;
        if (!layer.states.empty()) run.current.state = std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1);
        _layers.push_back(run);
    }
}

void Animator::OnEnable() {
    if (_layers.empty() && _controller) SetRuntimeAnimatorController(_controller);
    AnimationSystem::Current().Add(*this);
}

void Animator::OnDisable() { AnimationSystem::Current().Remove(*this); }

std::string Animator::GetLayerName(int layer) const {
    if (!_controller || layer < 0 || layer >= layerCount()) return {};
    return _controller->layers()[static_cast<size_t>(layer)].name;
}

const AnimatorState* Animator::State(int layer, int index) const {
    if (!_controller || layer < 0 || layer >= layerCount() || index < 0) return nullptr;
    const auto& states = _controller->layers()[static_cast<size_t>(layer)].states;
    return index < static_cast<int>(states.size()) ? &states[static_cast<size_t>(index)] : nullptr;
}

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
    ++_generation;
    run.next = {};
    run.fadeDuration = run.fadeElapsed = 0;
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (run.current.state == index) return;
        run.current = {index, 0, true};
        return;
    }
    run.current = {index, normalizedTime * length, true};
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
    StartFade(StringToHash(stateName), l, seconds, fixedTimeOffset, false);
}

void Animator::StartFade(int stateHash, int layer, float seconds, float offset, bool offsetIsNormalized, float transitionTime) {
    int l = layer;
    int index = 0;
    if (!Find(stateHash, l, index)) return;
    LayerRun& run = _layers[static_cast<size_t>(l)];
    const AnimatorState* target = State(l, index);
    const float length = target->motion ? target->motion->length() : 0;
    const float start = offsetIsNormalized ? offset * length : offset;
    ++_generation;
    if (run.current.state < 0 || seconds <= 0) {
        run.current = {index, start, true};
        run.next = {};
        run.fadeDuration = run.fadeElapsed = 0;
        return;
    }
    run.next = {index, start, true};
    run.fadeDuration = seconds;
    run.fadeElapsed = std::clamp(transitionTime, 0.0f, 1.0f) * seconds;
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
    return Info(layer, _layers[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].next.state >= 0;
}

void Animator::Advance(float deltaTime) {
    const float dt = deltaTime * _speed;
    const Vector3 rootSpeed = RootSpeed();  // what played during this frame
    Ref<Animator> self(this);
    const uint64_t generation = _generation;
    for (int l = 0; l < layerCount(); ++l) {
        if (!AdvancePlaying(l, _layers[static_cast<size_t>(l)].current, dt) || generation != _generation) break;
        LayerRun& run = _layers[static_cast<size_t>(l)];
        if (run.next.state < 0) continue;
        if (!AdvancePlaying(l, run.next, dt) || generation != _generation) break;
        LayerRun& fading = _layers[static_cast<size_t>(l)];
        fading.fadeElapsed += std::fabs(dt);
        if (fading.fadeElapsed + 1e-6f < fading.fadeDuration) continue;
        fading.current = fading.next;
        fading.next = {};
        fading.fadeDuration = fading.fadeElapsed = 0;
    }
    if (!self || !isActiveAndEnabled()) return;
    _deltaPosition = transform()->TransformDirection(rootSpeed) * dt;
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
        const float w = run.next.state >= 0 && run.fadeDuration > 0 ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 0.0f;
        sum = sum + speedOf(run.current) * (1 - w) + speedOf(run.next) * w;
    }
    return sum;
}

bool Animator::MoveAndIK() {
    GameObject* object = gameObject();
    Ref<Animator> self(this);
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
        if (auto* handler = dynamic_cast<IAnimatorMoveHandler*>(mover.Get()); handler != nullptr && mover->isActiveAndEnabled()) handler->OnAnimatorMove();
    }
    if (!self || !isActiveAndEnabled() || !_controller) return false;
    const auto controller = _controller;  // a callback may swap it
    for (int l = 0; l < static_cast<int>(controller->layers().size()); ++l) {
        if (!controller->layers()[static_cast<size_t>(l)].iKPass) continue;
        ++_ikPassCount;
        for (const auto& ik : receivers(static_cast<IAnimatorIKHandler*>(nullptr))) {
            if (!self || !isActiveAndEnabled()) return false;
            if (auto* handler = dynamic_cast<IAnimatorIKHandler*>(ik.Get()); handler != nullptr && ik->isActiveAndEnabled()) handler->OnAnimatorIK(l);
        }
    }
    return true;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f); }

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f); }

bool Animator::AdvancePlaying(int layer, Playing& playing, float dt) {
    const AnimatorState* state = State(layer, playing.state);
    if (state == nullptr) return true;
    const float from = playing.time;
    playing.time += dt * state->speed;
    const bool fresh = playing.fresh;
    playing.fresh = false;
    if (!state->motion || state->motion->events().empty()) return true;
    Ref<Animator> self(this);
    const bool unchanged = FireEvents(*state->motion, from, playing.time, fresh);
    return self && unchanged;
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const float length = clip.length();
    if (to <= from || length <= 0) return true;
    const uint64_t generation = _generation;
    Ref<Animator> self(this);
    // Each clip cycle passed in (from, to]; a clip that does not loop has only the first.
    const auto firstCycle = static_cast<int64_t>(std::floor(from / length));
    const auto lastCycle = clip.isLooping() ? static_cast<int64_t>(std::floor(to / length)) : 0;
    const auto events = clip.events();  // receivers may change the clip's events
    for (int64_t cycle = std::max<int64_t>(firstCycle, 0); cycle <= lastCycle; ++cycle) {
        const float base = static_cast<float>(cycle) * length;
        for (const auto& event : events) {
            const float at = base + event.time;
            const bool passed = (includeFrom && at == from) || (at > from && at <= to);
            if (!passed) continue;
            MessageArgument argument{event.stringParameter, event.floatParameter, event.intParameter};
            if (!gameObject()->SendMessage(event.functionName, argument)) {
                Console::LogWarning("'" + name() + "' AnimationEvent '" + event.functionName + "' on animation '" + clip.name() +
                                    "' has no receiver! Are you missing a component?");
            }
            if (!self || generation != _generation || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

} // namespace TesselEngine
