// The 3D pet's behaviour on the farm: it pauses (standing, or in its hungry pose at the patrol
// origin), walks on the navigation mesh to a randomly chosen patrol point, reacts to a press on
// its collider (a jump or a playful move), guards the crops after a steal and plays its feed
// animation; it shows tips by chance and keeps the bound hunger, tip and feed views over itself.
// Needs an AnimatorCallBack beside it (added with it when missing).
#pragma once

#include "comm/API/CppResponse/Model/Pet/State.h"
#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Routines/Routine.h"

#include <string>

namespace QuenGame::Farm::Pet {

class PetHungerView;
class PetMessage3DTipView;
class PetFeedView;

using State = QuenFramework::Modules::Farm::Pet::State;

class PetAnimatorCtrl final : public TesselEngine::Behaviour {
public:
    static constexpr const char* TigerModel = "farm_pet_tiger_01";

    PetAnimatorCtrl() = default;
    PetAnimatorCtrl(const PetAnimatorCtrl& other) : Behaviour(other) {}

    [[nodiscard]] TesselEngine::Animator* Animator() const { return _animator.Get(); }
    [[nodiscard]] bool IsStopped() const;
    void SetIsStopped(bool stopped);
    [[nodiscard]] bool IsActiveState() const { return _isActiveState; }

    void PetBindView(PetHungerView* petHungerView, PetMessage3DTipView* petMessageTipView, PetFeedView* petFeedView);
    // A guard or feed reaction: stops and plays "protectVeg", then the action's tip.
    void StartActiveAnimator(State::Action action);
    void CutPassiveState();
    void AnimatorSwitcHover(State::Action action, float normalizedTransitionDuration, float normalizedTimeOffset, float normalizedTransitionTime,
                            int layer);
    void AgentStop(bool isStop);
    void OffPetFeedView(bool show);
    void ProbImpl(State::Action action, int ratio);
    void ClipEventStart(const std::string& name);
    void ClipEventEnd(const std::string& name);
    // A press landed on the pet's collider.
    void OnPetPressed();

    State::Action PetAction = State::Action::Stand;  // the animator state last asked for

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    TesselEngine::Routine CutPassiveStateImpl();
    TesselEngine::Routine ConcealPetFeedView();
    [[nodiscard]] bool Hungry() const;
    [[nodiscard]] bool JumpAllowed() const;
    void PlaceViews();
    [[nodiscard]] PetHungerView* HungerView() const;
    [[nodiscard]] PetMessage3DTipView* TipView() const;
    [[nodiscard]] PetFeedView* FeedView() const;

    bool _isJump = true;
    bool _isActiveState = false;
    float _angleSpeed = 10;
    TesselEngine::Vector3 _temporaryTarget;
    TesselEngine::Vector3 _target;
    TesselEngine::Ref<TesselEngine::Animator> _animator;
    TesselEngine::Ref<TesselEngine::Transform> _petHungerPos;
    // The bound views belong to the pet controller; each is used only while its object lives.
    PetHungerView* _petHungerView = nullptr;
    PetMessage3DTipView* _messageTipView = nullptr;
    PetFeedView* _petFeedView = nullptr;
    TesselEngine::Ref<TesselEngine::GameObject> _petHungerViewObject;
    TesselEngine::Ref<TesselEngine::GameObject> _messageTipViewObject;
    TesselEngine::Ref<TesselEngine::GameObject> _petFeedViewObject;
    TesselEngine::Ref<TesselEngine::NavMeshAgent> _agent;
    int _pathIndex = 0;
    int _cutPathIndex = 0;
    TesselEngine::Ref<TesselEngine::RectTransform> _rectPetHungerView;
    TesselEngine::Ref<TesselEngine::RectTransform> _rectMessageTipView;
    TesselEngine::Ref<TesselEngine::RectTransform> _rectPetFeedView;
    TesselEngine::Coroutine _cutPassiveStateImpl;
    TesselEngine::Coroutine _concealPetFeedView;
};

} // namespace QuenGame::Farm::Pet
