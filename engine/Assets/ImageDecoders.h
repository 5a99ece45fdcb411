// The two image decoders behind ImageConversion, each over a well-kept library that is safe
// with hostile input: libpng for PNG, libjpeg-turbo for JPEG. Both refuse sizes above
// `maxDimension` before any pixel memory is taken.
#pragma once

#include "engine/Assets/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace TesselEngine::ImageDecoders {

[[nodiscard]] bool LooksLikePng(std::span<const uint8_t> bytes);
[[nodiscard]] bool LooksLikeJpeg(std::span<const uint8_t> bytes);

// Null, with the reason in `error`, when the bytes do not decode.
[[nodiscard]] std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes, int maxDimension, std::string& error);
[[nodiscard]] std::shared_ptr<Texture2D> DecodeJpeg(std::span<const uint8_t> bytes, int maxDimension, std::string& error);

// The texts both decoders start their errors with.
inline constexpr const char* Unreadable = "not a readable PNG or JPEG image";
inline constexpr const char* Damaged = "the image data is damaged";

[[nodiscard]] std::string SizeRefusal(unsigned width, unsigned height, int maxDimension);

} // namespace TesselEngine::ImageDecoders
