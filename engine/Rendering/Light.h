// A light of the scene. Nothing is lit headless; what matters to the module is whether the
// light casts shadows, which the quality settings switch.
//
//   light->SetShadows(LightShadows::None);   // the cheap setting
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Behaviour {
public:
    [[nodiscard]] LightShadows shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

private:
    LightShadows _shadows = LightShadows::None;
};

} // namespace TesselEngine
