// Bounds on what an SVGA file from outside may make the player allocate. Files beyond them are
// refused as a failed load before the memory is taken.
#pragma once

#include <cstddef>

namespace Svga::SvgaLimits {

inline constexpr size_t MaxInflatedBytes = 64u << 20;  // the message after inflating
inline constexpr int MaxFrames = 10000;                // frames of the movie, and entries per sprite
inline constexpr int MaxSprites = 2000;
inline constexpr int MaxImages = 2000;

} // namespace Svga::SvgaLimits
