// The farm's per-frame component, on the home screen's object (and a second one on the pet
// screen's): every frame it runs the farm world's tap handling, and after the frame's updates
// it places its land overlays. The world takes at most one tap pass per frame, so a second
// component never makes one touch act twice.
//
//   auto* farm = root->GetComponent<FarmBehaviour>();
//   if (farm == nullptr) farm = root->AddComponent<FarmBehaviour>();
//   farm->Overlays->SaveCropGrowProgress(index, progress);
#pragma once

#include "engine/Objects/Behaviour.h"
#include "farm/QuenGame/FarmOverlays.h"

#include <memory>

namespace QuenGame {

class FarmBehaviour final : public TesselEngine::Behaviour {
public:
    FarmBehaviour();
    // A copy places its own (empty) overlays.
    FarmBehaviour(const FarmBehaviour& other);
    ~FarmBehaviour() override;

    std::unique_ptr<FarmOverlays> Overlays;

protected:
    void Update() override;
    void LateUpdate() override;
};

} // namespace QuenGame
