// Publishes the scene shaders' per-frame globals: shadow colours, ground height, fall-off,
// light direction, a face-normal offset point and a height band.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/Color.h"

class VaribleCtr final : public TesselEngine::Behaviour {
public:
    TesselEngine::Ref<TesselEngine::Transform> FaceNormalOffset;
    TesselEngine::Color ShadowColor{0.5f, 0.5f, 0.5f, 1};
    TesselEngine::Ref<TesselEngine::Transform> SilkMaxY;
    TesselEngine::Ref<TesselEngine::Transform> SilkMinY;
    float _GroundHeight = 0;
    float _ShadowFalloff = 0;
    TesselEngine::Ref<TesselEngine::Transform> LightDir;  // required
    TesselEngine::Color _PlanarShadowColor = TesselEngine::Color::clear();

protected:
    void Update() override;

private:
    bool _warned = false;
};
