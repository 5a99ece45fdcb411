/*
 * Builds the layers, states, transitions and parameters that animators play. Layers come first,
 * then their states, then the transitions, which refer to states by index and so need both ends in
 * place. Names are hashed once as states are added, so playback can look them up by number.
 */
#include "engine/Animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace TesselEngine {

// 32-bit FNV-1a; the unsigned arithmetic wraps on overflow, and the result may be negative as an
// int.
int AnimatorController::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The reference points into a vector, so adding another layer may invalidate it.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    AnimatorControllerLayer layer;
    layer.name = std::move(name);
    _layers.push_back(std::move(layer));
    return _layers.back();
}

AnimatorState& AnimatorController::AddState(AnimatorControllerLayer& layer, std::string stateName, std::shared_ptr<AnimationClip> clip,
                                            float speed) {
    AnimatorState state;
    state.nameHash = StringToHash(stateName);
    // Has to precede the move of stateName below. State "idle" in layer "Base" hashes "Base.idle".
    state.fullPathHash = StringToHash(layer.name + "." + stateName);
    state.name = std::move(stateName);
    state.motion = std::move(clip);
    state.speed = speed;
    layer.states.push_back(std::move(state));
    return layer.states.back();
}

AnimatorStateTransition& AnimatorController::AddTransition(AnimatorControllerLayer& layer, int fromState, int toState) {
    const auto count = static_cast<int>(layer.states.size());
    if (fromState < 0 || fromState >= count || toState < 0 || toState >= count) {
        throw std::out_of_range("a transition joins two states of layer \"" + layer.name + "\"");
    }
    AnimatorStateTransition transition;
    transition.destinationState = toState;
    auto& transitions = layer.states[static_cast<size_t>(fromState)].transitions;
    transitions.push_back(std::move(transition));
    return transitions.back();
}

// Declaring a name again replaces its default instead of adding a second entry.
void AnimatorController::AddParameter(std::string name, bool defaultValue) {
    const auto found = std::find_if(_parameters.begin(), _parameters.end(), [&](const auto& p) { return p.name == name; });
    if (found != _parameters.end()) {
        found->defaultBool = defaultValue;
        return;
    }
    _parameters.push_back({std::move(name), defaultValue});
}

bool AnimatorController::HasParameter(std::string_view name) const {
    return std::any_of(_parameters.begin(), _parameters.end(), [&](const auto& p) { return p.name == name; });
}

// A clip used by several states appears once for each of them.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& layer : _layers) {
        for (const auto& state : layer.states) {
            if (state.motion) clips.push_back(state.motion);
        }
    }
    return clips;
}

} // namespace TesselEngine
