// The light direction the shadow effects read from the scene's light probes: the first-order
// harmonics' luminance as a direction, lifted to point from above, with the probe's brightness
// in that direction as w.
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Vector4.h"

namespace LightEstimate {

// Zero for a length of 0.00001 or less.
[[nodiscard]] TesselEngine::Vector3 SafeNormalize(TesselEngine::Vector3 v);
// Sampled at position raised by 1 on the world's up axis; renderer identifies the asker.
[[nodiscard]] TesselEngine::Vector4 FromProbes(TesselEngine::Vector3 position, const TesselEngine::Renderer* renderer);

} // namespace LightEstimate
