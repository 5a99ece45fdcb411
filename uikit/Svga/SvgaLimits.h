// Bounds on what an SVGA file from outside may make the player allocate. Files beyond them are
// refused as a failed load before the memory is taken: the counts come from a scan of the
// message's wire bytes before any message object is built, the pixels from the images'
// headers before any image is decoded. A pet's movie (a few dozen sprites over a few hundred
// frames, a few megapixels of images) sits far inside every one of them; together they keep
// an accepted movie within about 256 MB.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Svga::SvgaLimits {

inline constexpr size_t MaxInflatedBytes = 16u << 20;   // the message after inflating; a pet's is a few MB
inline constexpr int MaxFrames = 10000;                 // frames of the movie, and entries per sprite
inline constexpr int MaxSprites = 2000;
inline constexpr int MaxImages = 2000;
inline constexpr int64_t MaxSpriteFrames = 200000;      // frame entries of all sprites together
inline constexpr int MaxShapesPerFrame = 256;
inline constexpr int MaxAudios = 1000;
inline constexpr int64_t MaxPixels = int64_t{4096} * 4096;  // decoded pixels of all images together
// What the parsed message may take, as the scan reckons it: every message object, string and
// unknown field the parse would make, with the allocator's overhead.
inline constexpr size_t MaxMessageBytes = 64u << 20;

} // namespace Svga::SvgaLimits
