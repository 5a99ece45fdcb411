// An animator controller: layers of states, each state playing one clip at a speed; a layer
// starts in its default state. Shared by every animator that uses it.
//
//   auto controller = std::make_shared<AnimatorController>("Pet");
//   auto& base = controller->AddLayer("Base Layer");
//   controller->AddState(base, "Idle", idleClip);   // the first state is the default
#pragma once

#include "engine/Animation/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TesselEngine {

struct AnimatorState {
    std::string name;
    int nameHash = 0;       // StringToHash(name)
    int fullPathHash = 0;   // StringToHash(layer name + "." + name)
    std::shared_ptr<AnimationClip> motion;
    float speed = 1;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    bool iKPass = false;  // the layer's animators call OnAnimatorIK for it each frame
};

class AnimatorController final {
public:
    explicit AnimatorController(std::string name = "") : _name(std::move(name)) {}

    // The stable name hash of states and layers (FNV-1a, 32 bits).
    [[nodiscard]] static int StringToHash(std::string_view name);

    [[nodiscard]] const std::string& name() const { return _name; }
    AnimatorControllerLayer& AddLayer(std::string name);
    AnimatorState& AddState(AnimatorControllerLayer& layer, std::string stateName, std::shared_ptr<AnimationClip> clip, float speed = 1);
    [[nodiscard]] const std::vector<AnimatorControllerLayer>& layers() const { return _layers; }
    [[nodiscard]] std::vector<AnimatorControllerLayer>& layers() { return _layers; }
    // Every clip of every state, in layer and state order (a clip used twice appears twice).
    [[nodiscard]] std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

private:
    std::string _name;
    std::vector<AnimatorControllerLayer> _layers;
};

} // namespace TesselEngine
