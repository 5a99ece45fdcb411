/*
 * Plays the curtain as three tweens started together: one for each half, and one on the root that
 * serves as the timer of the touch block. The timer's end clears _isAnimated and lets touches
 * through while the halves still slide; the right half's end calls RemoveFromParent, which hides
 * the curtain. _isAnimated therefore covers only the blocking start of a run, not the whole slide.
 * The same object is reused for each run, so the halves and the touch target are put back between
 * runs.
 */
#include "farm/QuenGame/Farm/SwitchAnimation/SwitchAnimationView.h"

#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm::SwitchAnimation {

namespace Tweening = TesselEngine::Tweening;

std::string SwitchAnimationView::PrefabPath() { return PathUtils::FarmUI("SwitchAnimation/FarmSwitchUI"); }

void SwitchAnimationView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PrefabPath());
}

SwitchAnimationView::SwitchAnimationView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PrefabPath())) {
    _leftImage = GetComponentInChild<TesselEngine::Image>("LeftImage");
    _rightImage = GetComponentInChild<TesselEngine::Image>("RightImage");
    _farmSwitch = GameObject()->GetComponent<TesselEngine::Image>();
}

// The tweens call back into this view; none may outlive it.
SwitchAnimationView::~SwitchAnimationView() {
    KillTween(_twenLeftImage);
    KillTween(_twenRightImage);
    // No handle is kept for the timer tween, so it is killed through its target, the root
    // transform.
    if (auto* root = GameObject()) Tweening::Tweens::Kill(root->transform());
}

void SwitchAnimationView::StartAnimation(TesselEngine::Transform* parent) {
    if (_isAnimated) return;
    auto* root = GameObject();
    if (root == nullptr) return;
    _isAnimated = true;
    root->transform()->SetParent(parent, false);
    root->SetActive(true);

    // A run started between 0.3 s and 1 s finds the halves still sliding. The old right tween has
    // to go first, or its completion would take down the curtain just shown again.
    if (_twenRightImage) {
        KillTween(_twenLeftImage);
        KillTween(_twenRightImage);
        if (auto* image = _farmSwitch.Get()) image->SetRaycastTarget(true);
        ResetX(_leftImage.Get());
        ResetX(_rightImage.Get());
    }

    if (auto* left = _leftImage.Get()) {
        auto tween = Tweening::DOLocalMoveX(*left->gameObject()->transform(), -CurtainTravel, CurtainSeconds);
        tween->SetEase(Tweening::Tweens::Settings().defaultEaseType);
        _twenLeftImage = tween;
    }
    if (auto* right = _rightImage.Get()) {
        auto tween = Tweening::DOLocalMoveX(*right->gameObject()->transform(), CurtainTravel, CurtainSeconds);
        // Linear motion puts the right half 300 units out when the touch block ends at 0.3 s, and
        // 1000 at the end.
        tween->SetEase(Tweening::Ease::Linear).OnComplete([this] { RemoveFromParent(); });
        _twenRightImage = tween;
    }
    Tweening::DOLocalMoveX(*root->transform(), 0, TouchBlockSeconds)->OnComplete([this] {
        if (auto* image = _farmSwitch.Get()) image->SetRaycastTarget(false);
        _isAnimated = false;
    });
}

void SwitchAnimationView::RemoveFromParent() {
    _isAnimated = false;
    ResetX(_leftImage.Get());
    ResetX(_rightImage.Get());
    auto* root = GameObject();
    if (root == nullptr) return;
    root->transform()->SetParent(nullptr, false);
    // Made a touch target again here because StartAnimation does so only when it already holds a
    // right tween.
    if (auto* image = _farmSwitch.Get()) image->SetRaycastTarget(true);
    root->SetActive(false);
}

// Only x is put back; y and z keep the values the half has.
void SwitchAnimationView::ResetX(TesselEngine::Image* image) {
    if (image == nullptr) return;
    auto* transform = image->gameObject()->transform();
    auto position = transform->localPosition();
    position.x = 0;
    transform->SetLocalPosition(position);
}

void SwitchAnimationView::KillTween(Tweening::TweenHandle& tween) {
    if (tween) tween->Kill(false);
}

} // namespace QuenGame::Farm::SwitchAnimation
