// Publishes, once at start, the scene shaders' ambient brightness range, shadow values, light
// direction and the character-scene switch "_CharactorScene".
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/Color.h"

class VaribleCtl final : public TesselEngine::Behaviour {
public:
    float MaxBright = 1.772f;
    float MinBright = 0;
    float fPow = 0;
    float _GroundHeight = 0;
    float _ShadowFalloff = 0;
    TesselEngine::Ref<TesselEngine::Transform> LightDir;  // required
    TesselEngine::Color _ShadowColor = TesselEngine::Color::clear();
    bool CharactorScene = true;

protected:
    void Start() override;
};
