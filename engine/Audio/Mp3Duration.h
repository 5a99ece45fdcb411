// The playing time of MP3 bytes (MPEG-1, -2 and -2.5 Layer III), found by walking the frame
// headers: an ID3v2 tag in front is skipped, a Xing / Info header frame is not counted, and the
// walk ends at the first bytes that are not a whole frame (an ID3v1 tag, a cut-off last frame).
// Each header is checked before its length is used, so damaged or hostile bytes are refused with
// a reason and never read past.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace TesselEngine {

class Mp3Duration final {
public:
    // False with error when no whole frame follows the tag.
    [[nodiscard]] static bool Read(std::span<const uint8_t> bytes, double& seconds, std::string& error);
};

} // namespace TesselEngine
