// Decodes PNG and JPEG bytes into textures. Sizes above MaxDimension on either side are refused
// before any pixel memory is taken, so outside images cannot exhaust memory.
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

    [[nodiscard]] static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string& error);
};

} // namespace TesselEngine
