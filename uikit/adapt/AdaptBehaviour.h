// Base of every orientation adapter: applies its landscape or portrait configuration on demand.
#pragma once

#include "engine/Objects/Behaviour.h"

namespace ScreenAdapt {

class AdaptBehaviour : public TesselEngine::Behaviour {
public:
    virtual void ApplyLandscapeConfig() {}
    virtual void ApplyPortraitConfig() {}

protected:
    AdaptBehaviour() = default;
    AdaptBehaviour(const AdaptBehaviour&) = default;
};

} // namespace ScreenAdapt
