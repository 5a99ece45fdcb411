// A pass over a MovieEntity's wire bytes before they are parsed: it counts what the parse would
// build (sprites, frames, shapes, audio entries, images and their declared pixels, and the
// memory of every message object, string and unknown field) and refuses the file at the first
// bound of SvgaLimits it crosses. A few bytes on the wire can stand for a message object of a
// hundred, so the counts must come before the objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Svga::SvgaWireScan {

struct Tally {
    int images = 0;
    int sprites = 0;
    int audios = 0;
    int64_t spriteFrames = 0;  // frame entries of all sprites
    int64_t pixels = 0;        // declared by the images' headers
    size_t messageBytes = 0;   // what the parsed message would take
};

// Throws SvgaFileException on a bound crossed, or on bytes that cannot be a message.
Tally Scan(std::span<const uint8_t> message);

} // namespace Svga::SvgaWireScan
