// Chooses and plays the dress-up avatar's animator states: a pose for the face page, an appear
// animation when clothes change, a look at new shoes, and the idle "keep" state with a random
// idle variation now and then (a 20-in-100 draw each idle second, three idle seconds between
// variations). At each change the cloth simulation is switched off for one physics step.
// Sits on the avatar's skeleton beside its Animator and AnimatorCallBack.
//
//   ctrl->PlayAnim(AnimType::Appear, 0.02f);   // tops changed: "appear_3", then back to "keep"
#pragma once

#include "character/avatar/AnimType.h"
#include "engine/Animation/Animator.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace Modules::Character {

class CharacterAnimatorCtrl final : public TesselEngine::Behaviour {
public:
    CharacterAnimatorCtrl() = default;
    CharacterAnimatorCtrl(const CharacterAnimatorCtrl& other) : Behaviour(other) {}

    void PlayAnim(AnimType animType, float normalizedTransitionDuration);
    // The state name for the request; stops this component's routines and may start the idle one.
    [[nodiscard]] std::string CutAnimName(AnimType animType);
    [[nodiscard]] std::string GetCutKeepAnimName() { return CutAnimName(AnimType::Show); }
    void AnimatorHover(AnimType animType, const std::string& animName, float normalizedTransitionDuration);
    // Replaces the clip listeners of that state; ArgumentOutOfRangeException for another value.
    void AddAnimationCallback(BeginningOrEnd beginningOrEnd, const std::string& animName, std::function<void()> action);
    TesselEngine::Routine RandomKeep(std::string animName, int keepMaxCount);
    TesselEngine::Routine RunAnim(AnimType animType);

    // The state last cross-faded to; none before the first.
    [[nodiscard]] const std::optional<std::string>& CutAnimationName() const { return _cutAnimationName; }
    [[nodiscard]] const std::string& CutKeepAnimationName() const { return _cutKeepAnimationName; }
    [[nodiscard]] static int CutKeepAnimationCount();

protected:
    void Awake() override;

private:
    // Stops every routine of the component; a cloth switch-off cut short is switched back on.
    void StopRoutines();
    void CrossFade(const std::string& name, float normalizedTransitionDuration);
    [[nodiscard]] TesselEngine::Animator* AnimatorOf();
    // The keep state and its idle routine (a request that falls back to idling).
    std::string Keep(const std::string& keepName, int keepCount);

    std::optional<std::string> _cutAnimationName;
    std::string _cutKeepAnimationName = "keep";
    TesselEngine::Ref<TesselEngine::Animator> _animator;
    bool _clothOff = false;        // RunAnim has switched the cloth off and not yet back on
    bool _appearFellBack = false;  // the last appear request had no variations and idles instead
};

} // namespace Modules::Character
