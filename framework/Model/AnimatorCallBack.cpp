/*
 * Links clip names to callbacks in two ways. Adding a listener puts an event on the clip and a
 * callback in a map; when the event fires, ReceiveMessage picks the receiver by method name and
 * Raise finds the callback under the clip name plus a suffix. AddAnimation uses no events: its
 * coroutine polls the animator's state frame by frame. Both need the clip map, which Init fills
 * once from the animator's controller.
 */
#include "framework/Model/AnimatorCallBack.h"

#include "engine/Time/Time.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Model {

using namespace TesselEngine;

namespace {

// How far the events stay from either end, as a share of the clip's length: on a 2 s clip the
// start event sits at 0.02 s and the end event at 1.98 s.
constexpr float StartFraction = 0.01f;
constexpr double EnterWithinSeconds = 1.0;
constexpr double ReachWithinSeconds = 10.0;

void LogUnknownClip(const std::string& name) {
    Log::QuenLogger::Warn("AddAnimationStartListener Please check name params.=>Name:{0}", name);
}

} // namespace

// A copy learns its clips from its own object.
AnimatorCallBack::AnimatorCallBack(const AnimatorCallBack& other) : Behaviour(other) {}

void AnimatorCallBack::Awake() { Init(); }

void AnimatorCallBack::Init() {
    // Lookups call Init as well as Awake, so listeners can be added before Awake has run. The flag
    // is set before the animator is checked, so an object without an animator or controller keeps
    // an empty map and is not scanned again.
    if (_initialised || gameObject() == nullptr) return;
    _initialised = true;
    _animator = GetComponent<TesselEngine::Animator>();
    _animationClips.clear();
    auto* animator = _animator.Get();
    if (animator == nullptr || animator->runtimeAnimatorController() == nullptr) return;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) {
        if (clip != nullptr) _animationClips[clip->name()] = clip;  // a later clip of the same name wins
    }
}

AnimationClip* AnimatorCallBack::Clip(const std::string& name) {
    Init();
    auto it = _animationClips.find(name);
    if (it == _animationClips.end()) {
        LogUnknownClip(name);
        return nullptr;
    }
    return it->second.get();
}

void AnimatorCallBack::AddListener(const std::string& name, const char* receiver, float fraction, const std::string& key, ClipAction action) {
    AnimationClip* clip = Clip(name);
    if (clip == nullptr) return;
    AnimationEvent event;
    event.time = fraction * clip->length();
    event.functionName = receiver;
    // The receiver gets this string and rebuilds the callback's key from it, so it has to be the
    // plain clip name: "Jump" comes back and becomes "Jump_start".
    event.stringParameter = name;
    clip->AddEvent(std::move(event));
    // There is one callback per key, so a later registration for the same clip and end replaces
    // the earlier one.
    _animationEventsCallback[key] = std::move(action);
}

void AnimatorCallBack::AddAnimationStartListener(const std::string& name, ClipAction action) {
    AddListener(name, "__OnAnimatorStart", StartFraction, name + "_start", std::move(action));
}

void AnimatorCallBack::AddAnimationStartListener(const std::vector<std::string>& names, const ClipAction& action) {
    for (const auto& name : names) AddAnimationStartListener(name, action);
}

void AnimatorCallBack::AddAnimationEndListener(const std::string& name, ClipAction action) {
    AnimationClip* clip = Clip(name);
    if (clip == nullptr) return;
    AnimationEvent event;
    event.time = clip->length() - StartFraction * clip->length();
    event.functionName = "__OnAnimatorEnd";
    event.stringParameter = name;
    clip->AddEvent(std::move(event));
    _animationEventsCallback[name + "_end"] = std::move(action);
}

void AnimatorCallBack::AddAnimationEndListener(const std::vector<std::string>& names, const ClipAction& action) {
    for (const auto& name : names) AddAnimationEndListener(name, action);
}

float AnimatorCallBack::GetAnimaitonDuration(const std::string& name) {
    AnimationClip* clip = Clip(name);
    return clip != nullptr ? clip->length() : 0.0f;
}

void AnimatorCallBack::AddAnimation(const std::string& nameParameter, int layer, float timeParameter, ClipAction actionParameter,
                                    std::function<void()> interruptCallback) {
    StartCoroutine(Watch(nameParameter, layer, timeParameter, std::move(actionParameter), std::move(interruptCallback)));
}

// The parameters are taken by value because the coroutine still uses them after its first
// suspension, when the caller's own strings may be gone.
Routine AnimatorCallBack::Watch(std::string name, int layer, float seconds, ClipAction action, std::function<void()> interrupt) {
    co_await NextFrame();
    Init();
    auto found = _animationClips.find(name);
    // The map is searched directly instead of through Clip, so an unknown name ends the watch with
    // no log entry and neither callback called.
    if (found == _animationClips.end()) co_return;
    // The animator reports time as a share of the clip's length, so seconds are converted once:
    // 0.8 s of a 2 s clip gives a target of 0.4.
    const float target = seconds / found->second->length();
    double elapsed = 0;
    while (true) {
        elapsed += Time::deltaTime();
        auto* animator = _animator.Get();
        if (animator == nullptr) co_return;
        const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
        const bool inState = state.IsName(name);
        const bool reached = inState && state.normalizedTime >= target;
        // During the first second, being outside the state is tolerated, which leaves time for a
        // transition into it. After that it counts as an interruption, whether the state was never
        // entered or has been left: one left at 0.6 s is reported in the first pass at or past 1
        // s.
        if (elapsed >= EnterWithinSeconds && !inState) {
            if (interrupt) interrupt();
            co_return;
        }
        // Tested before the time limit, so a target reached in the same pass that goes beyond 10 s
        // still counts as reached.
        if (reached) {
            if (action) action(name);
            co_return;
        }
        if (elapsed > ReachWithinSeconds) {
            if (interrupt) interrupt();
            co_return;
        }
        co_await NextFrame();
    }
}

void AnimatorCallBack::CleanAnimationListener(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        AnimationClip* clip = Clip(name);
        if (clip == nullptr) continue;
        clip->SetEvents({});
        _animationEventsCallback.erase(name + "_start");
        _animationEventsCallback.erase(name + "_end");
    }
}

void AnimatorCallBack::CleanAllEvent() {
    Init();
    for (auto& [name, clip] : _animationClips) clip->SetEvents({});
}

void AnimatorCallBack::Raise(const std::string& key, const std::string& param) {
    auto it = _animationEventsCallback.find(key);
    // A missing key is normal here: events live on the shared clip, so this object can receive one
    // that was added through another object.
    if (it == _animationEventsCallback.end() || !it->second) return;
    ClipAction action = it->second;  // the callback may replace its own entry
    action(param);
}

void AnimatorCallBack::__OnAnimatorStart(const std::string& param) { Raise(param + "_start", param); }

void AnimatorCallBack::__OnAnimatorEnd(const std::string& param) { Raise(param + "_end", param); }

// Leads the functionName stored in an event back to its receiver, so these strings must match
// those used when the listeners are added.
bool AnimatorCallBack::ReceiveMessage(std::string_view method, const MessageArgument& argument) {
    if (method == "__OnAnimatorStart") {
        __OnAnimatorStart(argument.stringParameter);
        return true;
    }
    if (method == "__OnAnimatorEnd") {
        __OnAnimatorEnd(argument.stringParameter);
        return true;
    }
    return false;
}

} // namespace QuenFramework::Model
