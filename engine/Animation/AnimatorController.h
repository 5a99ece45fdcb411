// An animator controller: layers of states, each state playing one clip at a speed; a layer
// starts in its default state. A state may carry transitions to other states of its layer
// (taken by the animator on their exit time and bool conditions) and state-machine behaviours
// by registered type name (the animator makes one instance per state per animator). Shared by
// every animator that uses it.
//
//   auto controller = std::make_shared<AnimatorController>("Pet");
//   controller->AddParameter("embrace_cancel", false);
//   auto& base = controller->AddLayer("Base Layer");
//   controller->AddState(base, "Idle", idleClip);   // the first state is the default
//   controller->AddState(base, "Embrace", embraceClip).behaviours.push_back("HoldHandsPause");
//   auto& back = controller->AddTransition(base, 1, 0); // Embrace -> Idle
//   back.conditions.push_back({AnimatorConditionMode::If, "embrace_cancel"});
#pragma once

#include "engine/Animation/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TesselEngine {

enum class AnimatorConditionMode { If, IfNot };  // the bool parameter is true / false

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
};

// A transition from the state that holds it. It is taken when every condition holds and, with
// an exit time, once the source has played that far (normalised: below 1 it is reached again on
// every loop of the source; from 1 on it stays reached once passed). A transition needs an exit
// time or a condition.
struct AnimatorStateTransition {
    int destinationState = 0;  // index into the layer's states
    bool hasExitTime = false;
    float exitTime = 0;        // normalised time of the source
    bool hasFixedDuration = true;
    float duration = 0;        // seconds when fixed, else a share of the source state's length
    float offset = 0;          // normalised time the destination starts at
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;       // StringToHash(name)
    int fullPathHash = 0;   // StringToHash(layer name + "." + name)
    std::shared_ptr<AnimationClip> motion;
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;  // tried in this order
    std::vector<std::string> behaviours;               // registered state-machine behaviour type names
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    bool iKPass = false;  // the layer's animators call OnAnimatorIK for it each frame
};

// A declared bool parameter: an animator that takes the controller starts it at its default.
struct AnimatorControllerParameter {
    std::string name;
    bool defaultBool = false;
};

class AnimatorController final {
public:
    explicit AnimatorController(std::string name = "") : _name(std::move(name)) {}

    // The stable name hash of states and layers (FNV-1a, 32 bits).
    [[nodiscard]] static int StringToHash(std::string_view name);

    [[nodiscard]] const std::string& name() const { return _name; }
    AnimatorControllerLayer& AddLayer(std::string name);
    AnimatorState& AddState(AnimatorControllerLayer& layer, std::string stateName, std::shared_ptr<AnimationClip> clip, float speed = 1);
    // A transition between two states of the layer, by index; throws std::out_of_range for an index
    // that is not a state of the layer.
    AnimatorStateTransition& AddTransition(AnimatorControllerLayer& layer, int fromState, int toState);
    [[nodiscard]] const std::vector<AnimatorControllerLayer>& layers() const { return _layers; }
    [[nodiscard]] std::vector<AnimatorControllerLayer>& layers() { return _layers; }
    // Every clip of every state, in layer and state order (a clip used twice appears twice).
    [[nodiscard]] std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

    void AddParameter(std::string name, bool defaultValue);
    [[nodiscard]] const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }
    [[nodiscard]] bool HasParameter(std::string_view name) const;

private:
    std::string _name;
    std::vector<AnimatorControllerLayer> _layers;
    std::vector<AnimatorControllerParameter> _parameters;
};

} // namespace TesselEngine
