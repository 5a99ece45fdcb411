// The two decoding steps of an SVGA file: the raw deflate stream from byte 2 (the 2-byte zlib
// header and the Adler-32 trailer are not checked), then one MovieEntity message. Both throw
// SvgaFileException with the reason on bad input or on a file beyond SvgaLimits.
#pragma once

#include "uikit/Svga/svga.pb.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Svga {

class SvgaFileException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SvgaFile {

[[nodiscard]] std::vector<uint8_t> Inflate(std::span<const uint8_t> file);
[[nodiscard]] MovieEntity Parse(std::span<const uint8_t> inflated);

} // namespace SvgaFile

} // namespace Svga
