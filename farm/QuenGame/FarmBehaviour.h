// The farm's per-frame component, on the home screen's object (and a second one on the pet
// screen's): after the frame's updates it places its land overlays, and the home screen's one
// also runs the farm world's tap handling every frame. Only that one taps: the world's press
// point is shared, so a second pass in the same frame would take a release at the world origin
// for a second tap of the same touch.
//
//   auto* farm = root->GetComponent<FarmBehaviour>();
//   if (farm == nullptr) farm = root->AddComponent<FarmBehaviour>();
//   farm->SetDetectsTaps(true);   // the home screen's
//   farm->Overlays->SaveCropGrowProgress(index, progress);
#pragma once

#include "engine/Objects/Behaviour.h"
#include "farm/QuenGame/FarmOverlays.h"

#include <memory>

namespace QuenGame {

class FarmBehaviour final : public TesselEngine::Behaviour {
public:
    FarmBehaviour();
    // A copy places its own (empty) overlays and does not tap.
    FarmBehaviour(const FarmBehaviour& other);
    ~FarmBehaviour() override;

    std::unique_ptr<FarmOverlays> Overlays;

    // Whether this component runs the world's tap handling; off until the home screen says so.
    [[nodiscard]] bool DetectsTaps() const { return _detectsTaps; }
    void SetDetectsTaps(bool detects) { _detectsTaps = detects; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool _detectsTaps = false;  // a copy is another screen's component and starts without
};

} // namespace QuenGame
