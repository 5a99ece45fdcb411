// The curtain drawn over the farm while another user's farm loads: two halves slide apart in
// 1 s, and for the first 0.3 s the curtain swallows every touch, so a second switch can start
// only after that (it then restarts the halves from the middle).
//
//   _animaitonView->StartAnimation(GameObject()->transform());
#pragma once

#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneView.h"

#include <string>

namespace QuenGame::Farm::SwitchAnimation {

class SwitchAnimationView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr float TouchBlockSeconds = 0.3F;
    static constexpr float CurtainSeconds = 1.0F;
    static constexpr float CurtainTravel = 1000.0F;

    [[nodiscard]] static std::string PrefabPath();
    // Adds the curtain's template to the scene's object cache.
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);

    explicit SwitchAnimationView(const QuenFramework::Scenes::SceneGameObjectCache& cache);
    ~SwitchAnimationView() override;

    // Draws the curtain under parent; nothing while the touch-blocking start of a run lasts.
    void StartAnimation(TesselEngine::Transform* parent);
    // Takes the curtain down: detached, halves back in the middle, touch target again, hidden.
    void RemoveFromParent();

    [[nodiscard]] bool IsAnimated() const { return _isAnimated; }

private:
    static void ResetX(TesselEngine::Image* image);
    static void KillTween(TesselEngine::Tweening::TweenHandle& tween);

    bool _isAnimated = false;
    TesselEngine::Ref<TesselEngine::Image> _leftImage;
    TesselEngine::Ref<TesselEngine::Image> _rightImage;
    TesselEngine::Ref<TesselEngine::Image> _farmSwitch;  // the root's image: the touch blocker
    TesselEngine::Tweening::TweenHandle _twenLeftImage;
    TesselEngine::Tweening::TweenHandle _twenRightImage;
};

} // namespace QuenGame::Farm::SwitchAnimation
