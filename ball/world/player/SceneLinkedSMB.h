// A state behaviour linked to a component of the animator's object (the avatar's PlayerBehavior)
// that cuts the animator's enter / update / exit into finer phases:
//
//   OnSLStateEnter                 the state is entered (its entry transition may still run)
//   OnSLTransitionToStateUpdate    each update while the layer moves into this state
//   OnSLStatePostEnter             once, on the first update out of the entry transition
//   OnSLStateNoTransitionUpdate    each later update until the exit transition starts
//   OnSLStatePreExit               once, on the first update of the exit transition
//   OnSLTransitionFromStateUpdate  each update while the layer moves away from this state
//   OnSLStateExit                  the state is left
//
// Every phase comes plain and then with the controller; override one of them. The owner is set
// by Initialise, which the avatar calls once it has its animator; before that it is null.
//
//   class SitEnd final : public SceneLinkedSMB<PlayerBehavior> {
//       void OnSLStateExit(Animator&, const AnimatorStateInfo&, int) override { ... m_MonoBehaviour ... }
//   };
//   SceneLinkedSMB<PlayerBehavior>::Initialise(*animator, behavior);
#pragma once

#include "ball/world/player/SealedSMB.h"
#include "engine/Animation/Animator.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Object.h"

namespace Modules::MaskedBall {

template <class T>
class SceneLinkedSMB : public SealedSMB {
public:
    using Animator = TesselEngine::Animator;
    using AnimatorStateInfo = TesselEngine::AnimatorStateInfo;
    using AnimatorControllerPlayable = TesselEngine::AnimatorControllerPlayable;
    using SealedSMB::OnStateEnter;
    using SealedSMB::OnStateExit;
    using SealedSMB::OnStateUpdate;

    // Links every such behaviour of the animator to owner and starts it.
    static void Initialise(Animator& animator, T* owner) {
        for (SceneLinkedSMB* behaviour : animator.GetBehaviours<SceneLinkedSMB>()) {
            behaviour->m_MonoBehaviour = owner;
            behaviour->OnStart(animator);
        }
    }

    [[nodiscard]] T* Owner() const { return m_MonoBehaviour.Get(); }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                      const AnimatorControllerPlayable& controller) final {
        m_FirstFrameHappened = false;
        OnSLStateEnter(animator, stateInfo, layerIndex);
        OnSLStateEnter(animator, stateInfo, layerIndex, controller);
    }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                       const AnimatorControllerPlayable& controller) final {
        if (!animator.gameObject()->activeInHierarchy()) return;
        const bool inTransition = animator.IsInTransition(layerIndex);
        if (inTransition && animator.GetNextAnimatorStateInfo(layerIndex).fullPathHash == stateInfo.fullPathHash) {
            OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex);
            OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex, controller);
        }
        if (!inTransition && m_FirstFrameHappened) {
            OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex);
            OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex, controller);
        }
        if (inTransition && !m_LastFrameHappened && m_FirstFrameHappened) {
            m_LastFrameHappened = true;
            OnSLStatePreExit(animator, stateInfo, layerIndex);
            OnSLStatePreExit(animator, stateInfo, layerIndex, controller);
        }
        if (!inTransition && !m_FirstFrameHappened) {
            m_FirstFrameHappened = true;
            OnSLStatePostEnter(animator, stateInfo, layerIndex);
            OnSLStatePostEnter(animator, stateInfo, layerIndex, controller);
        }
        if (inTransition && animator.GetCurrentAnimatorStateInfo(layerIndex).fullPathHash == stateInfo.fullPathHash) {
            OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex);
            OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex, controller);
        }
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                     const AnimatorControllerPlayable& controller) final {
        m_LastFrameHappened = false;
        OnSLStateExit(animator, stateInfo, layerIndex);
        OnSLStateExit(animator, stateInfo, layerIndex, controller);
    }

    virtual void OnStart(Animator& /*animator*/) {}

    virtual void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnSLStateExit(Animator&, const AnimatorStateInfo&, int) {}

    virtual void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) {}
    virtual void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) {}
    virtual void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) {}
    virtual void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) {}
    virtual void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) {}
    virtual void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) {}
    virtual void OnSLStateExit(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) {}

protected:
    TesselEngine::Ref<T> m_MonoBehaviour;
    bool m_FirstFrameHappened = false;
    bool m_LastFrameHappened = false;
};

} // namespace Modules::MaskedBall
