/*
 * Drives a crop's animator by state name and keeps the stolen-star mark in step with it.
 * StartCropAnimatorSate jumps to a state and AnimatorSwitchover fades to one; both pass through
 * StarHandling and record the new state. One-shot clips report their end through AnimatorCallBack
 * to ClipEventEnd, which fades on to the state that follows.
 */
#include "farm/QuenGame/Farm/Vegetable/FarmCropAnimatorCtrl.h"

#include "framework/Model/AnimatorCallBack.h"

#include <vector>

namespace QuenGame::Farm::Vegetable {

namespace {

// One list serves both removing and adding listeners. A clip added here also needs a branch in
// ClipEventEnd, or its end moves nothing on.
const std::vector<std::string>& OneShotClips() {
    static const std::vector<std::string> clips{"growB", "growTransition", "stolenTransition"};
    return clips;
}

} // namespace

const char* CropAnimStateName(CropAnimState state) {
    switch (state) {
    case CropAnimState::growA: return "growA";
    case CropAnimState::growB: return "growB";
    case CropAnimState::growTransition: return "growTransition";
    case CropAnimState::ripe: return "ripe";
    case CropAnimState::stolenTransition: return "stolenTransition";
    case CropAnimState::stolen: return "stolen";
    case CropAnimState::none: break;
    }
    return "none";
}

// The previous star's animator and clip length are dropped first, so a null star, or one without
// an animator, does not inherit them.
void FarmCropAnimatorCtrl::SetStar(TesselEngine::GameObject* star) {
    _star = star;
    _starAnim = nullptr;
    _starOver = 0;
    if (star == nullptr) return;
    star->transform()->SetLocalPosition({0, 0.05f, 0});
    star->transform()->SetLocalRotation(TesselEngine::Quaternion::identity());
    auto* animator = star->GetComponent<TesselEngine::Animator>();
    _starAnim = animator;
    if (animator != nullptr && animator->runtimeAnimatorController() != nullptr) {
        const auto clips = animator->runtimeAnimatorController()->animationClips();
        if (!clips.empty() && clips.front() != nullptr) _starOver = clips.front()->length();
    }
    star->SetActive(false);
}

void FarmCropAnimatorCtrl::Start() {
    _animator = GetComponent<TesselEngine::Animator>();
    AddAnimaitonListener();
}

void FarmCropAnimatorCtrl::AddAnimaitonListener() {
    auto* callbacks = GetComponent<QuenFramework::Model::AnimatorCallBack>();
    if (callbacks == nullptr) return;
    // Clearing before adding keeps a repeated call from stacking a second listener on the same
    // clips.
    callbacks->CleanAnimationListener(OneShotClips());
    // The listener holds a reference, not this, and does nothing once the controller is gone.
    TesselEngine::Ref<FarmCropAnimatorCtrl> self(this);
    callbacks->AddAnimationEndListener(OneShotClips(), [self](const std::string& clip) {
        if (auto* ctrl = self.Get()) ctrl->ClipEventEnd(clip);
    });
}

// Unlike AnimatorSwitchover, this does not compare with the current state, so asking for the same
// state restarts it. The animator is fetched here if needed because a state may be requested
// before Start has run.
void FarmCropAnimatorCtrl::StartCropAnimatorSate(CropAnimState state) {
    if (_animator.Get() == nullptr) _animator = GetComponent<TesselEngine::Animator>();
    StarHandling(state, _starOver);
    _cropAnimState = state;
    if (auto* animator = _animator.Get()) animator->Play(CropAnimStateName(state), 0, 0);
}

void FarmCropAnimatorCtrl::CropAnimChange(CropAnimState state, bool) { AnimatorSwitchover(state, 0.2f, 0, 0.2f, 0, false); }

void FarmCropAnimatorCtrl::AnimatorSwitchover(CropAnimState state, float transitionDuration, float timeOffset, float transitionTime, int layer,
                                              bool isStartStar) {
    // Leaves before StarHandling too, so a repeated request touches neither the fade nor the star.
    if (state == _cropAnimState) return;
    StarHandling(state, isStartStar ? 0 : _starOver);
    _cropAnimState = state;
    if (_animator.Get() == nullptr) _animator = GetComponent<TesselEngine::Animator>();
    if (auto* animator = _animator.Get()) animator->CrossFade(CropAnimStateName(state), transitionDuration, layer, timeOffset, transitionTime);
}

void FarmCropAnimatorCtrl::ClipEventEnd(const std::string& clip) {
    if (clip == "growB") {
        AnimatorSwitchover(CropAnimState::growA, 0.2f, 0, 0.2f, 0, false);
    } else if (clip == "growTransition") {
        AnimatorSwitchover(CropAnimState::ripe, 0.2f, 0, 0.2f, 0, false);
    } else if (clip == "stolenTransition") {
        // The one switch that passes true: the star then begins its animation at 0 instead of at
        // _starOver.
        AnimatorSwitchover(CropAnimState::stolen, 0.2f, 0, 0.2f, 0, true);
    }
}

void FarmCropAnimatorCtrl::StarHandling(CropAnimState state, float startTime) {
    auto* star = _star.Get();
    if (star == nullptr) return;
    if (state != CropAnimState::stolen) {
        star->SetActive(false);
        return;
    }
    // A star already showing keeps playing; without this, a repeated stolen state would restart
    // its animation.
    if (star->activeSelf()) return;
    star->SetActive(true);
    auto* animator = _starAnim.Get();
    if (animator == nullptr) return;
    animator->SetEnabled(true);
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, startTime);
}

} // namespace QuenGame::Farm::Vegetable
