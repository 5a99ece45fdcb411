/*
 * Drives an avatar by clip name and remembers in _animationClips what it last started on each
 * layer. Requests go through AnimatorSwitchover, which first settles the glass on layer 2 by
 * calling itself, then cross-fades and records the clip. Awake finds the animator and the callback
 * component; Start then subscribes ClipEventEnd, which sends one-shot clips back to rest and sit
 * clips on to their idle. The wine methods wait for a clip through AddAction and then come back to
 * AnimatorSwitchover.
 */
#include "ball/world/player/MaskedBallAnimatorCtrl.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerSMBSupport.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Core/Exceptions.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Modules::MaskedBall {

namespace {

using Clip = AnimationClip;

bool OneOf(Clip clip, std::initializer_list<Clip> clips) { return std::find(clips.begin(), clips.end(), clip) != clips.end(); }

std::vector<std::string> Names(std::initializer_list<Clip> clips) {
    std::vector<std::string> names;
    for (Clip clip : clips) names.push_back(ToString(clip));
    return names;
}

// The member's record while he is in the room; null otherwise.
const PlayerBehavior::MaskedBallMemberInfo* RoomMember(int32_t maskedID, PlayerBehavior** behavior = nullptr) {
    MaskedBallManager* room = SMBSupport::Room();
    PlayerController* member = nullptr;
    // Leaves behavior unwritten on failure, so callers preset it to null. The record is borrowed
    // from the member: use it at once and do not store the pointer.
    if (room == nullptr || !room->TryGetGameObjectWithMaskID(maskedID, member) || member->Info() == nullptr) return nullptr;
    if (behavior != nullptr) *behavior = member->PlayerBehavior();
    return member->Info().get();
}

ActionManager* Seats() {
    auto* controller = MaskedBallSceneController();
    return controller != nullptr ? &controller->Get<ActionManager>() : nullptr;
}

} // namespace

// Adds the callback component where the avatar carries none, since the waits and end events depend
// on it. Layer 0 starts out recorded as idle, so a first switch to idle starts no cross-fade,
// though it may still bring up the glass.
void MaskedBallAnimatorCtrl::Awake() {
    _animator = GetComponent<TesselEngine::Animator>();
    auto* callbacks = GetComponent<QuenFramework::Model::AnimatorCallBack>();
    if (callbacks == nullptr) callbacks = gameObject()->AddComponent<QuenFramework::Model::AnimatorCallBack>();
    _animatorCallBack = callbacks;
    _animationClips = {{0, Clip::idle}, {1, Clip::Default}, {2, Clip::Default}};
}

void MaskedBallAnimatorCtrl::Start() {
    auto* callbacks = _animatorCallBack.Get();
    if (callbacks == nullptr) return;
    callbacks->CleanAnimationListener(Names({Clip::idle, Clip::walk, Clip::high_stool_sit_idle, Clip::high_stool_sit, Clip::high_stool_stand,
                                             Clip::stool_sit_idle, Clip::stool_sit, Clip::stool_stand, Clip::sent_flowers, Clip::Invite,
                                             Clip::hi, Clip::TanShou, Clip::finger_guessing, Clip::Cool, Clip::Whirl, Clip::Dance}));
    // No clip has a start listener; the receiver stays for clips that get one.
    callbacks->AddAnimationStartListener(std::vector<std::string>{}, [this](const std::string& name) { ClipEventStart(name); });
    // Invite and Dance are not in this list, so their end does not bring the avatar back to rest.
    // A clip added here also needs a branch in ClipEventEnd, which ignores the names it has none
    // for.
    callbacks->AddAnimationEndListener(Names({Clip::hi, Clip::TanShou, Clip::finger_guessing, Clip::Cool, Clip::Whirl, Clip::high_stool_sit,
                                              Clip::stool_sit, Clip::sent_flowers, Clip::stool_stand, Clip::high_stool_stand,
                                              Clip::Wine_DrinkBeer, Clip::Wine_DrinkMojito, Clip::Wine_CheersMojito,
                                              Clip::Wine_DrinkMargaret, Clip::Wine_CheersMargaret}),
                                       [this](const std::string& name) { ClipEventEnd(name); });
}

AnimationClip MaskedBallAnimatorCtrl::TryGetCurrentLevelAnim(int layer) const {
    const auto found = _animationClips.find(layer);
    return found != _animationClips.end() ? found->second : Clip::Default;
}

void MaskedBallAnimatorCtrl::ClipEventStart(const std::string& /*animName*/) {}

void MaskedBallAnimatorCtrl::ClipEventEnd(const std::string& animName) {
    const Clip clip = ParseAnimationClip(animName);
    if (OneOf(clip, {Clip::hi, Clip::TanShou, Clip::finger_guessing, Clip::Cool, Clip::Whirl, Clip::sent_flowers, Clip::Wine_DrinkBeer,
                     Clip::Wine_DrinkMojito, Clip::Wine_CheersMojito, Clip::Wine_DrinkMargaret, Clip::Wine_CheersMargaret})) {
        ReturnToRest();
        return;
    }
    if (clip == Clip::high_stool_sit) {
        AnimatorSwitchover(ToString(Clip::high_stool_sit_idle), -1);
        return;
    }
    if (clip == Clip::stool_sit) {
        AnimatorSwitchover(ToString(Clip::stool_sit_idle), -1);
        return;
    }
    if (clip == Clip::stool_stand || clip == Clip::high_stool_stand) {
        // Idle is started before the callback, so it cannot override a clip that the callback
        // starts.
        AnimatorSwitchover(ToString(Clip::idle), -1);
        if (OnStandFinished) {
            const auto finished = std::move(OnStandFinished);
            // Emptied before the call, so the callback runs once and may set a new OnStandFinished
            // that survives.
            OnStandFinished = nullptr;
            finished();
        }
    }
}

// Seat number 0 means standing. A seat missing from the configuration also ends in idle, as rest
// is replaced only when its row is found.
void MaskedBallAnimatorCtrl::ReturnToRest() {
    std::string rest = ToString(Clip::idle);
    if (ActionManager* seats = Seats()) {
        const uint32_t seatID = seats->GetSitObjID(MaskedID);
        if (seatID != 0) {
            if (const auto* seat = MaskedBallSceneManager<MaskedBallConfigManager>().TryGetSeatInfo(seatID)) rest = seat->KeepAnimaiton;
        }
    }
    AnimatorSwitchover(rest, -1);
}

bool MaskedBallAnimatorCtrl::IsInRoom() const { return RoomMember(MaskedID) != nullptr; }

// Works in order: settle the glass, drop what the dice game forbids, skip a clip already recorded
// on layer 0, then cross-fade and record. The glass is settled even when a later check ends the
// call, so asking for idle again can still bring the wine clip back.
void MaskedBallAnimatorCtrl::AnimatorSwitchover(const std::string& stateName, int layer) {
    TesselEngine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    const Clip clip = ParseAnimationClip(stateName);
    if (OneOf(clip, {Clip::sent_flowers, Clip::Invite, Clip::hi, Clip::TanShou, Clip::finger_guessing, Clip::Cool, Clip::Whirl, Clip::Dance,
                     Clip::DiceKeep, Clip::DiceLook, Clip::DiceShake, Clip::DiceLayDown})) {
        // A gesture uses both hands: the glass's clip leaves layer 2 first.
        if (animator->layerCount() > 2 && !animator->GetCurrentAnimatorStateInfo(2).IsName(ToString(Clip::Default)) && IsInRoom()) {
            AnimatorSwitchover(ToString(Clip::Default), 2);
        }
    } else if (OneOf(clip, {Clip::idle, Clip::walk, Clip::stool_sit_idle, Clip::high_stool_sit_idle})) {
        PlayerBehavior* behavior = nullptr;
        const auto* info = RoomMember(MaskedID, &behavior);
        const auto* wine = info != nullptr ? SMBSupport::WineRow(info->WineID) : nullptr;
        if (wine != nullptr) {
            const bool differs = ToString(TryGetCurrentLevelAnim(2)) != wine->AnimName;
            const bool drinking = behavior != nullptr && behavior->state.IsDrink;
            const bool seatedRest = clip == Clip::stool_sit_idle || clip == Clip::high_stool_sit_idle;
            // Standing or walking needs a WineCnt of at least 1; seated rest ignores the count and
            // needs only that no drink is in progress. With WineCnt 0, idle leaves layer 2 alone,
            // while stool_sit_idle starts the glass clip if IsDrink is false.
            if (differs && (seatedRest ? !drinking : info->WineCnt >= 1)) AnimatorSwitchover(wine->AnimName, 2);
        }
    }
    // No wine clip while the dice game holds layer 1.
    if (stateName.find("Wine") != std::string::npos &&
        OneOf(TryGetCurrentLevelAnim(1), {Clip::DiceKeep, Clip::DiceLook, Clip::DiceShake, Clip::StartDice, Clip::DiceLayDown})) {
        // Nothing is recorded here, so layer 2 keeps its old entry and a later rest clip compares
        // again. When the nested call above asked for the glass, only that inner call is dropped.
        return;
    }
    if (stateName == ToString(TryGetCurrentLevelAnim(0))) return;
    float duration = 0;
    float offset = 0;
    float transitionTime = 0;
    FusionThreshold(clip, duration, offset, transitionTime);
    animator->CrossFade(stateName, duration, layer, offset, transitionTime);
    _animationClips[layer < 0 ? 0 : layer] = clip;
}

// Clips not named here get zeros and so cut in without a blend, among them the sit, stand and dice
// clips. Walk has the longest fade, 0.3 against 0.1 for idle.
void MaskedBallAnimatorCtrl::FusionThreshold(AnimationClip animationClip, float& timeOfDuration, float& timeOfState, float& transferTime) {
    timeOfState = 0;
    if (animationClip == Clip::idle) {
        timeOfDuration = 0.1f;
        transferTime = 0.1f;
        return;
    }
    if (animationClip == Clip::walk) {
        timeOfDuration = 0.3f;
        transferTime = 0.1f;
        return;
    }
    if (OneOf(animationClip, {Clip::hi, Clip::TanShou, Clip::finger_guessing, Clip::Cool, Clip::Whirl, Clip::Dance})) {
        timeOfDuration = 0.2f;
        transferTime = 0.2f;
        return;
    }
    if (OneOf(animationClip, {Clip::Wine_Beer, Clip::Wine_Mojito, Clip::Wine_Margaret})) {
        timeOfDuration = 0.1f;
        transferTime = 0.1f;
        return;
    }
    timeOfDuration = 0;
    transferTime = 0;
}

void MaskedBallAnimatorCtrl::AddAction(const std::string& stateName, float actionTime, std::function<void()> action,
                                       std::function<void()> interruptCallback) {
    auto* callbacks = _animatorCallBack.Get();
    if (callbacks == nullptr) return;
    int layer = 0;
    const ActionManager* seats = Seats();
    if (seats != nullptr && seats->IsSit(MaskedID)) {
        const auto value = static_cast<int32_t>(ParseAnimationClip(stateName));
        // The test is on enum values, so it depends on the order of AnimationClip: a clip placed
        // between high_stool_sit_idle and stool_sit counts as a body clip on layer 0. For a seated
        // member the rest are awaited on layer 1, high_stool_stand by name wherever it stands in
        // the enum.
        const bool seatedBody = value >= static_cast<int32_t>(Clip::high_stool_sit_idle) && value <= static_cast<int32_t>(Clip::stool_sit);
        layer = (stateName == ToString(Clip::high_stool_stand) || !seatedBody) ? 1 : 0;
    }
    callbacks->AddAnimation(
        stateName, layer, actionTime,
        [action = std::move(action)](const std::string&) {
            if (action) action();
        },
        std::move(interruptCallback));
}

void MaskedBallAnimatorCtrl::PlayWineAnim(const std::string& stateName, std::function<void()> callback) {
    // step calls callback without a check, possibly after a wait, so an empty one is refused at
    // the start.
    if (!callback) throw QuenFramework::ArgumentNullException("callback");
    const auto step = [this, stateName, callback] {
        AnimatorSwitchover(stateName, 2);
        callback();
    };
    const Clip running = TryGetCurrentLevelAnim(0);
    if (!OneOf(running, {Clip::sent_flowers, Clip::Invite, Clip::hi, Clip::finger_guessing})) {
        step();
        return;
    }
    const std::string name = ToString(running);
    auto* callbacks = _animatorCallBack.Get();
    const float length = callbacks != nullptr ? callbacks->GetAnimaitonDuration(name) : 0.0f;
    // step is passed for both outcomes, so the glass appears whether the gesture plays out or is
    // cut short.
    AddAction(name, length, step, step);
}

void MaskedBallAnimatorCtrl::DrinkWineAnim(const std::string& wineDefaultAnim, const std::string& stateName, int layer,
                                           std::function<void()> callback) {
    AnimatorSwitchover(stateName, layer);
    AnimatorSwitchover(ToString(Clip::Default), 2);
    const auto step = [this, wineDefaultAnim, callback] {
        AnimatorSwitchover(wineDefaultAnim, 2);
        if (callback) callback();
    };
    auto* callbacks = _animatorCallBack.Get();
    const float length = callbacks != nullptr ? callbacks->GetAnimaitonDuration(stateName) : 0.0f;
    // The glass comes back 0.2 seconds before the clip's end: a 2-second clip is awaited for 1.8.
    // An interrupted drink takes the same step, so layer 2 does not stay on Default.
    AddAction(stateName, length - 0.2f, step, step);
}

// Layer 1 is the one AnimatorSwitchover checks before it lets a wine clip through, so dice clips
// have to be started there.
void MaskedBallAnimatorCtrl::DiceAnimPlayer(AnimationClip animationClip) { AnimatorSwitchover(ToString(animationClip), 1); }

void MaskedBallAnimatorCtrl::Register(TesselEngine::ComponentRegistry& registry) {
    // The driver waits for clips through the avatar's callbacks, which a template may carry too.
    if (!registry.IsRegistered("AnimatorCallBack")) registry.Register<QuenFramework::Model::AnimatorCallBack>("AnimatorCallBack");
    if (!registry.IsRegistered("MaskedBallAnimatorCtrl")) registry.Register<MaskedBallAnimatorCtrl>("MaskedBallAnimatorCtrl");
}

} // namespace Modules::MaskedBall
