// The scene's baked light probes: positions with their harmonics. A sample takes the nearest
// probe to the position; with no probe it is the ambient probe.
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/Rendering/SphericalHarmonicsL2.h"

namespace TesselEngine {

class Renderer;

class LightProbes final {
public:
    static void Add(Vector3 position, const SphericalHarmonicsL2& probe);
    static void Clear();
    static void SetAmbientProbe(const SphericalHarmonicsL2& probe);
    // The renderer only identifies who asks (it may be null).
    static void GetInterpolatedProbe(Vector3 position, const Renderer* renderer, SphericalHarmonicsL2& probe);
};

} // namespace TesselEngine
