// Plays an animator controller on its object: per layer a current state, and during a
// cross-fade a next state; time advances once per frame by the scaled frame time x the
// animator's speed x the state's speed (after Update and routines, before LateUpdate), and
// clip events whose time is passed call their receiver on the object's behaviours.
//
// Root motion: each frame the playing clips' average speeds, blended by the cross-fades and
// summed over the layers, turned by the object's rotation, give deltaPosition (and velocity =
// deltaPosition / frame time). Behaviours implementing IAnimatorMoveHandler then get
// OnAnimatorMove and move the object themselves; without one, applyRootMotion (off unless the
// template asks for it) moves it by deltaPosition. Then each layer with an IK pass calls OnAnimatorIK, where scripts set the IK
// goals; the headless animator poses no bones and keeps the goals for whoever reads them.
//
// Transitions authored in the controller: after a layer's time advanced, a layer that is not in
// a transition tries its current state's transitions in order and starts the first whose exit
// time and conditions hold (one per layer per frame). A transition, whether authored or begun
// by CrossFade, shows through IsInTransition and GetNextAnimatorStateInfo until it ends, when
// the destination becomes the current state. Then the state-machine behaviours of the frame
// are called (see StateMachineBehaviour.h), before root motion and IK.
//
//   animator->SetBool("embrace_cancel", true);     // the embrace state leaves on the next frame
//   engine.Step();
//   animator->IsInTransition(0);                   // true while it fades to idle
//   animator->GetNextAnimatorStateInfo(0).IsName("idle");
#pragma once

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorParameters.h"
#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Animation/StateMachineBehaviour.h"
#include "engine/Objects/Behaviour.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

class Animator final : public Behaviour {
public:
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    // A copy starts the controller afresh: default states and its own state behaviours, ready for
    // GetBehaviours before its object is ever enabled.
    Animator(const Animator& other) : Behaviour(other), _speed(other._speed), _applyRootMotion(other._applyRootMotion) {
        SetRuntimeAnimatorController(other._controller);
    }

    // One IK goal as the scripts set it in their IK pass.
    struct IKGoal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    [[nodiscard]] static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    [[nodiscard]] const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return _controller; }
    // Every layer enters its default state (its behaviours are entered on the next pass), the
    // declared parameters take their defaults and the states' behaviours are made anew; the
    // behaviours of the controller before are dropped without an exit.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    [[nodiscard]] float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] int layerCount() const { return static_cast<int>(_layers.size()); }
    [[nodiscard]] std::string GetLayerName(int layer) const;
    [[nodiscard]] bool HasState(int layer, int stateHash) const;

    // Jumps to the state (layer -1: the first layer that has it). With KeepTime a state already
    // playing goes on, another starts at 0; otherwise it starts at normalizedTime.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = KeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);
    // Fades into the state over normalizedDuration x the current state's length; the fade starts
    // normalizedTransitionTime (0..1) of the way through, so 0.5 blends in over the second half.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0,
                   float normalizedTransitionTime = 0);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0, float normalizedTransitionTime = 0);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1, float fixedTimeOffset = 0);

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;

    // Parameters (bool, int, float, trigger) by name.
    void SetBool(std::string_view name, bool value) { _parameters.SetBool(name, value); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return _parameters.GetBool(name); }
    void SetInteger(std::string_view name, int value) { _parameters.SetInteger(name, value); }
    void SetFloat(std::string_view name, float value) { _parameters.SetFloat(name, value); }
    void SetTrigger(std::string_view name) { _parameters.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { _parameters.ResetTrigger(name); }
    [[nodiscard]] const AnimatorParameters& parameters() const { return _parameters; }

    // Root motion.
    [[nodiscard]] bool applyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    // The root motion of the last frame (world metres) and its speed.
    [[nodiscard]] Vector3 deltaPosition() const { return _deltaPosition; }
    [[nodiscard]] Vector3 velocity() const { return _velocity; }

    // IK goals, set in OnAnimatorIK; weights 0 ... 1 (clamped).
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    [[nodiscard]] Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    [[nodiscard]] Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    [[nodiscard]] float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    [[nodiscard]] float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    [[nodiscard]] const IKGoal& ikGoal(AvatarIKGoal goal) const { return Goal(goal); }
    // IK passes run so far (each layer with an IK pass counts once per frame).
    [[nodiscard]] int64_t ikPassCount() const { return _ikPassCount; }

    // The behaviours of every state that are (or derive from) T, in layer and state order.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& layer : _behaviours) {
            for (const auto& state : layer) {
                for (const auto& behaviour : state) {
                    if (auto* typed = dynamic_cast<T*>(behaviour.get())) found.push_back(typed);
                }
            }
        }
        return found;
    }

    // Advances by deltaTime seconds, takes the transitions due, calls the state behaviours,
    // then runs the root-motion and IK callbacks (the animation system calls this once per frame).
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;        // index into the layer's states; -1 none
        float time = 0;        // seconds into the state
        bool fresh = true;     // its first advance includes time 0
        uint64_t serial = 0;   // one per start of a state, so a restart counts as a new entry
        float previousTime = 0;       // time before the last advance
        bool previousFresh = false;   // the last advance was its first
    };
    // A state whose behaviours were entered and not yet left.
    struct Entered {
        uint64_t serial = 0;
        Playing last;  // as last seen, for the exit's reading
    };
    struct LayerRun {
        Playing current;
        Playing next;
        float fadeDuration = 0;
        float fadeElapsed = 0;
        std::vector<Entered> entered;
    };
    using Behaviours = std::vector<std::shared_ptr<StateMachineBehaviour>>;

    [[nodiscard]] const AnimatorState* State(int layer, int index) const;
    [[nodiscard]] bool Find(int stateHash, int& layer, int& index) const;
    [[nodiscard]] AnimatorStateInfo Info(int layer, const Playing& playing) const;
    void StartFade(int stateHash, int layer, float seconds, float offsetSeconds, bool offsetIsNormalized, float transitionTime = 0);
    void BeginFade(int layer, int index, float seconds, float startTime, float transitionTime);
    [[nodiscard]] Playing Starting(int index, float time) { return {index, time, true, ++_serials, 0, false}; }
    void MakeBehaviours();
    [[nodiscard]] bool ExitTimeReached(int layer, const Playing& playing, float exitTime) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void TakeTransition(int layer);
    // False when a behaviour destroyed the animator or changed its controller.
    bool CallBehaviours();
    // False when the animator changed under the events (then the rest of this advance stops).
    bool AdvancePlaying(int layer, Playing& playing, float deltaTime);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    [[nodiscard]] Vector3 RootSpeed() const;  // local, summed over the layers
    // False when the animator was destroyed or switched off by a callback.
    bool MoveAndIK();
    [[nodiscard]] IKGoal& Goal(AvatarIKGoal goal) { return _ikGoals[static_cast<size_t>(goal) & 3]; }
    [[nodiscard]] const IKGoal& Goal(AvatarIKGoal goal) const { return _ikGoals[static_cast<size_t>(goal) & 3]; }

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    bool _applyRootMotion = false;
    Vector3 _deltaPosition;
    Vector3 _velocity;
    std::array<IKGoal, 4> _ikGoals{};
    int64_t _ikPassCount = 0;
    std::vector<LayerRun> _layers;
    uint64_t _generation = 0;  // bumped by every Play / CrossFade / controller change
    AnimatorParameters _parameters;
    uint64_t _serials = 0;
    uint64_t _controllerGeneration = 0;           // bumped by every controller change
    std::vector<std::vector<Behaviours>> _behaviours;  // per layer, per state
    bool _hasBehaviours = false;
};

} // namespace TesselEngine
