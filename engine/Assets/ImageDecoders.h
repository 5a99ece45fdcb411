// The two image decoders behind ImageConversion, each over a well-kept library that is safe
// with hostile input: libpng for PNG, libjpeg-turbo for JPEG. Both refuse sizes outside their
// `SizeLimit` before any pixel memory is taken.
#pragma once

#include "engine/Assets/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace TesselEngine::ImageDecoders {

// The largest image a decoder takes: each side, and the two sides multiplied.
struct SizeLimit {
    int maxDimension;
    int64_t maxPixels;
};

[[nodiscard]] bool LooksLikePng(std::span<const uint8_t> bytes);
[[nodiscard]] bool LooksLikeJpeg(std::span<const uint8_t> bytes);

// The size a file declares in its header, read without decoding it; nullopt when the header
// does not read.
struct ImageSize {
    unsigned width;
    unsigned height;
};
[[nodiscard]] std::optional<ImageSize> ReadPngSize(std::span<const uint8_t> bytes);
[[nodiscard]] std::optional<ImageSize> ReadJpegSize(std::span<const uint8_t> bytes);

// Null, with the reason in `error`, when the bytes do not decode.
[[nodiscard]] std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes, SizeLimit limit, std::string& error);
[[nodiscard]] std::shared_ptr<Texture2D> DecodeJpeg(std::span<const uint8_t> bytes, SizeLimit limit, std::string& error);

// The texts both decoders start their errors with.
inline constexpr const char* Unreadable = "not a readable PNG or JPEG image";
inline constexpr const char* Damaged = "the image data is damaged";

// Why an image of that size is refused (an empty side included); empty when it is taken.
[[nodiscard]] std::string SizeRefusal(unsigned width, unsigned height, SizeLimit limit);

} // namespace TesselEngine::ImageDecoders
