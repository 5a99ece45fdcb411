#include "engine/Animation/AnimatorController.h"

namespace TesselEngine {

int AnimatorController::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    _layers.push_back({std::move(name), {}, 0, false});
    return _layers.back();
}

AnimatorState& AnimatorController::AddState(AnimatorControllerLayer& layer, std::string stateName, std::shared_ptr<AnimationClip> clip,
                                            float speed) {
    AnimatorState state;
    state.nameHash = StringToHash(stateName);
    state.fullPathHash = StringToHash(layer.name + "." + stateName);
    state.name = std::move(stateName);
    state.motion = std::move(clip);
    state.speed = speed;
    layer.states.push_back(std::move(state));
    return layer.states.back();
}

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
