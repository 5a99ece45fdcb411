// Start and end listeners for named animation clips, and a watch that calls back once a state
// has played to a given time. Listeners are clip events at 1% and 99% of the clip's length,
// stored on the clip itself (so shared by every object playing it); they call this
// component's receivers "__OnAnimatorStart" and "__OnAnimatorEnd" with the clip name.
//
//   auto* callbacks = pet->AddComponent<AnimatorCallBack>();   // next to the Animator
//   callbacks->AddAnimationEndListener("Jump", [](const std::string& clip) { ... });
//   callbacks->AddAnimation("Eat", 0, 0.8f, onBite, onInterrupted);
#pragma once

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Objects/Behaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::Model {

class AnimatorCallBack final : public TesselEngine::Behaviour {
public:
    using ClipAction = std::function<void(const std::string&)>;

    AnimatorCallBack() = default;
    AnimatorCallBack(const AnimatorCallBack& other);

    void AddAnimationStartListener(const std::string& name, ClipAction action);
    void AddAnimationStartListener(const std::vector<std::string>& names, const ClipAction& action);
    void AddAnimationEndListener(const std::string& name, ClipAction action);
    void AddAnimationEndListener(const std::vector<std::string>& names, const ClipAction& action);
    // The clip's length in seconds; 0 (logged) for an unknown clip (named so).
    [[nodiscard]] float GetAnimaitonDuration(const std::string& name);
    // Watches the state named nameParameter on layer: actionParameter once its time reaches
    // timeParameter seconds; interruptCallback when it is not entered within 1 s, when it is
    // left after that, or when the time does not come within 10 s.
    void AddAnimation(const std::string& nameParameter, int layer, float timeParameter, ClipAction actionParameter,
                      std::function<void()> interruptCallback);
    // Removes every event of the named clips and their listeners.
    void CleanAnimationListener(const std::vector<std::string>& names);
    // Removes every event of every clip; the listeners stay.
    void CleanAllEvent();

    void __OnAnimatorStart(const std::string& param);
    void __OnAnimatorEnd(const std::string& param);

    bool ReceiveMessage(std::string_view method, const TesselEngine::MessageArgument& argument) override;

protected:
    void Awake() override;

private:
    void Init();
    [[nodiscard]] TesselEngine::AnimationClip* Clip(const std::string& name);
    void AddListener(const std::string& name, const char* receiver, float fraction, const std::string& key, ClipAction action);
    void Raise(const std::string& key, const std::string& param);
    TesselEngine::Routine Watch(std::string name, int layer, float seconds, ClipAction action, std::function<void()> interrupt);

    TesselEngine::Ref<TesselEngine::Animator> _animator;
    std::map<std::string, std::shared_ptr<TesselEngine::AnimationClip>> _animationClips;
    std::map<std::string, ClipAction> _animationEventsCallback;  // "<clip>_start", "<clip>_end"
    bool _initialised = false;
};

} // namespace QuenFramework::Model
