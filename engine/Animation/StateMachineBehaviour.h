// A state-machine behaviour: a small object an animator makes for each state whose controller
// entry names its type (see StateMachineBehaviourRegistry), one instance per state per animator,
// living as long as the animator keeps that controller. The animator calls it from its frame
// pass, after time, transitions and clip events of the frame, per layer in layer order:
//
//   OnStateEnter   when the state starts to play: on the destination as soon as a transition or
//                  a Play / CrossFade starts it (on the animator's next pass);
//   OnStateUpdate  on each later pass while it plays, on both states during a transition;
//   OnStateExit    when it stops: on the source once a transition into another state ends.
//
// Within one pass the enters come first, then the updates, then the exits, so an instantaneous
// switch enters the new state before it leaves the old one. Nothing is called while the
// animator does not run (its object inactive or the animator disabled); a state started and
// replaced between two passes is never entered. Each callback comes twice, the plain form first
// and then the form with the controller; override the one you need (bring the other in with a
// using-declaration when you override both names in a class hierarchy).
//
//   class SitEnd final : public StateMachineBehaviour {
//   public:
//       void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override { ... }
//   };
//   StateMachineBehaviourRegistry::Current().Register<SitEnd>("SitEnd");
//   for (SitEnd* b : animator->GetBehaviours<SitEnd>()) b->owner = avatar;
#pragma once

#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Objects/Object.h"

#include <string_view>

namespace TesselEngine {

class Animator;

// The running controller of an animator as the behaviours see it: its parameters and states.
// Null-safe: on a gone animator it answers false / empty readings.
class AnimatorControllerPlayable final {
public:
    explicit AnimatorControllerPlayable(Animator* animator);

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;

private:
    Ref<Animator> _animator;
};

class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                              const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                               const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                             const AnimatorControllerPlayable& /*controller*/) {}
};

} // namespace TesselEngine
