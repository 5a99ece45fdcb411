/*
 * Picks a decoder by the leading bytes of the data and holds the size rule that decoding and
 * budgeting share. Decode and DeclaredPixels pass the same limits, so a size that one refuses
 * counts as 0 pixels in the other.
 */
#include "engine/Assets/ImageConversion.h"

#include "engine/Assets/ImageDecoders.h"

namespace TesselEngine {

std::string ImageDecoders::SizeRefusal(unsigned width, unsigned height, SizeLimit limit) {
    const std::string size = "image size " + std::to_string(width) + "x" + std::to_string(height);
    const auto side = static_cast<unsigned>(limit.maxDimension);
    if (width == 0 || height == 0 || width > side || height > side) return size + " exceeds " + std::to_string(side) + "x" + std::to_string(side);
    // Both sides are widened first, since a 32-bit product could wrap under a larger side limit.
    // With ImageConversion's limits, 8192x2048 is exactly 16777216 pixels and is taken, while
    // 8192x4096 is refused.
    if (int64_t{width} * int64_t{height} > limit.maxPixels) return size + " exceeds " + std::to_string(limit.maxPixels) + " pixels";
    return {};
}

std::shared_ptr<Texture2D> ImageConversion::Decode(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return nullptr;
    }
    constexpr ImageDecoders::SizeLimit limit{MaxDimension, MaxPixels};
    if (ImageDecoders::LooksLikePng(bytes)) return ImageDecoders::DecodePng(bytes, limit, error);
    if (ImageDecoders::LooksLikeJpeg(bytes)) return ImageDecoders::DecodeJpeg(bytes, limit, error);
    error = std::string(ImageDecoders::Unreadable) + " (neither PNG nor JPEG)";
    return nullptr;
}

int64_t ImageConversion::DeclaredPixels(std::span<const uint8_t> bytes) {
    std::optional<ImageDecoders::ImageSize> size;
    if (ImageDecoders::LooksLikePng(bytes)) size = ImageDecoders::ReadPngSize(bytes);
    else if (ImageDecoders::LooksLikeJpeg(bytes)) size = ImageDecoders::ReadJpegSize(bytes);
    if (!size) return 0;
    // A non-empty text means refused; only that matters here, so the reason is dropped.
    if (!ImageDecoders::SizeRefusal(size->width, size->height, {MaxDimension, MaxPixels}).empty()) return 0;
    return int64_t{size->width} * int64_t{size->height};
}

} // namespace TesselEngine
