/*
 * Blends two rotations by spherical interpolation, leaving the fraction t unclamped.
 */
#include "engine/Tween/Tweener.h"

#include <cmath>

namespace TesselEngine::Tweening {

Quaternion Interpolate(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

} // namespace TesselEngine::Tweening
