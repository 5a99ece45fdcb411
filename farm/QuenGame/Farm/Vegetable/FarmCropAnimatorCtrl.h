// The animation states of one crop model and of its stolen-star mark: the land updates play a
// state at once, every other change cross-fades, and the end of the one-shot clips moves the
// crop on (growB back to growA, growTransition to ripe, stolenTransition to stolen with the star).
//
//   auto* ctrl = cropObject->AddComponent<FarmCropAnimatorCtrl>();
//   ctrl->SetStar(starObject);
//   ctrl->StartCropAnimatorSate(CropAnimState::ripe);
//   ctrl->CropAnimChange(CropAnimState::stolenTransition, true);
#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <cstdint>
#include <string>

namespace QuenGame::Farm::Vegetable {

// The crops' animator states; the crop templates name their states after them (none aside).
enum class CropAnimState : int32_t { none = 0, growA = 1, growB = 2, growTransition = 3, ripe = 4, stolenTransition = 5, stolen = 6 };

[[nodiscard]] const char* CropAnimStateName(CropAnimState state);

class FarmCropAnimatorCtrl final : public TesselEngine::Behaviour {
public:
    FarmCropAnimatorCtrl() = default;
    // A copy learns its animator and star again from its own object.
    FarmCropAnimatorCtrl(const FarmCropAnimatorCtrl& other) : Behaviour(other), _cropAnimState(other._cropAnimState) {}

    // The stolen mark: placed at (0, 0.05, 0) without rotation, hidden until the crop is stolen.
    void SetStar(TesselEngine::GameObject* star);
    [[nodiscard]] TesselEngine::GameObject* Star() const { return _star.Get(); }

    void AddAnimaitonListener();
    // Plays the state at once from its beginning (named so).
    void StartCropAnimatorSate(CropAnimState state);
    // A 0.2 cross-fade on layer 0; isInterim changes nothing.
    void CropAnimChange(CropAnimState state, bool isInterim);
    // Nothing when state is the current one.
    void AnimatorSwitchover(CropAnimState state, float transitionDuration, float timeOffset, float transitionTime, int layer,
                            bool isStartStar);
    void ClipEventEnd(const std::string& clip);

    [[nodiscard]] CropAnimState State() const { return _cropAnimState; }

protected:
    void Start() override;

private:
    // The star shows only while stolen, its animation from startTime (normalised) when it appears.
    void StarHandling(CropAnimState state, float startTime);

    CropAnimState _cropAnimState = CropAnimState::none;
    TesselEngine::Ref<TesselEngine::Animator> _animator;
    TesselEngine::Ref<TesselEngine::GameObject> _star;
    TesselEngine::Ref<TesselEngine::Animator> _starAnim;
    float _starOver = 0;  // seconds: the first clip of the star's animator
};

} // namespace QuenGame::Farm::Vegetable
