// Decodes PNG and JPEG bytes into textures. Sizes above MaxDimension on either side, or above
// MaxPixels in all, are refused before any pixel memory is taken: a file of a few hundred bytes
// may declare 8192 x 8192, and 256 MB for it would take a phone's memory.
//
//   std::string error;
//   auto texture = ImageConversion::Decode(bytes, error);   // null, with error, on bad input
#pragma once

#include "engine/Assets/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace TesselEngine {

class ImageConversion final {
public:
    static constexpr int MaxDimension = 8192;
    static constexpr int64_t MaxPixels = int64_t{4096} * 4096;

    [[nodiscard]] static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string& error);

    // The pixels Decode would give these bytes, read from the image's header alone (0 when the
    // header does not read or the size is refused), so that a caller with many images can
    // budget them before decoding any.
    [[nodiscard]] static int64_t DeclaredPixels(std::span<const uint8_t> bytes);
};

} // namespace TesselEngine
