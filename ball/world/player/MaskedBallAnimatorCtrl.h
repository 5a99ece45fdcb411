// A clip-name animator driver for an avatar whose states are named after AnimationClip: returns
// to rest when a one-shot clip ends, keeps the wine glass's clip on layer 2 where the member
// holds a wine, keeps wine clips out of the dice game, and waits for clips through the avatar's
// AnimatorCallBack. It acts only where an avatar template carries it.
//
//   auto* ctrl = avatar->GetComponent<MaskedBallAnimatorCtrl>();
//   ctrl->MaskedID = info.MaskedID;
//   ctrl->AnimatorSwitchover("hi", -1);        // back to rest when the clip ends
#pragma once

#include "ball/world/player/AnimationClip.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "framework/Model/AnimatorCallBack.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace TesselEngine {
class Animator;
class ComponentRegistry;
} // namespace TesselEngine

namespace Modules::MaskedBall {

class MaskedBallAnimatorCtrl final : public TesselEngine::Behaviour {
public:
    MaskedBallAnimatorCtrl() = default;
    // A copy animates nobody yet; its animator is its own object's.
    MaskedBallAnimatorCtrl(const MaskedBallAnimatorCtrl& other) : Behaviour(other) {}

    std::function<void()> OnStandFinished;  // run once when a stand clip ends
    int32_t MaskedID = 0;                   // the member it animates

    [[nodiscard]] QuenFramework::Model::AnimatorCallBack* AnimatorCallBack() const { return _animatorCallBack.Get(); }
    // The clip last started on the layer; Default for none.
    [[nodiscard]] AnimationClip TryGetCurrentLevelAnim(int layer) const;

    void ClipEventStart(const std::string& animName);
    void ClipEventEnd(const std::string& animName);
    // Cross-fades layer (-1: the first layer that has it, recorded as layer 0) to stateName.
    void AnimatorSwitchover(const std::string& stateName, int layer);
    static void FusionThreshold(AnimationClip animationClip, float& timeOfDuration, float& timeOfState, float& transferTime);
    // Runs action once actionTime seconds of the state have played; interruptCallback when it
    // does not come to that.
    void AddAction(const std::string& stateName, float actionTime, std::function<void()> action, std::function<void()> interruptCallback);
    // The glass clip on layer 2 once a running gesture has ended; ArgumentNullException without callback.
    void PlayWineAnim(const std::string& stateName, std::function<void()> callback);
    void DrinkWineAnim(const std::string& wineDefaultAnim, const std::string& stateName, int layer, std::function<void()> callback);
    void DiceAnimPlayer(AnimationClip animationClip);

    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;

private:
    // Back to the seat's keep clip or to idle.
    void ReturnToRest();
    [[nodiscard]] bool IsInRoom() const;

    std::map<int, AnimationClip> _animationClips{{0, AnimationClip::idle}, {1, AnimationClip::Default}, {2, AnimationClip::Default}};
    TesselEngine::Ref<QuenFramework::Model::AnimatorCallBack> _animatorCallBack;
    TesselEngine::Ref<TesselEngine::Animator> _animator;
};

} // namespace Modules::MaskedBall
