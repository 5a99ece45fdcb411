/*
 * Every call is forwarded to the current engine's render system, which owns the probes and the
 * ambient probe, so this class holds no state.
 */
#include "engine/Rendering/LightProbes.h"

#include "engine/Rendering/RenderSystem.h"

namespace TesselEngine {

void LightProbes::Add(Vector3 position, const SphericalHarmonicsL2& probe) { RenderSystem::Current().AddProbe(position, probe); }
void LightProbes::Clear() { RenderSystem::Current().ClearProbes(); }
void LightProbes::SetAmbientProbe(const SphericalHarmonicsL2& probe) { RenderSystem::Current().SetAmbientProbe(probe); }

void LightProbes::GetInterpolatedProbe(Vector3 position, const Renderer* renderer, SphericalHarmonicsL2& probe) {
    (void)renderer;
    // Renderers asking at the same position get the same harmonics.
    probe = RenderSystem::Current().SampleProbe(position);
}

} // namespace TesselEngine
