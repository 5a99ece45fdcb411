#include "engine/Assets/ImageConversion.h"

#include "engine/Assets/ImageDecoders.h"

namespace TesselEngine {

std::string ImageDecoders::SizeRefusal(unsigned width, unsigned height, SizeLimit limit) {
    const std::string size = "image size " + std::to_string(width) + "x" + std::to_string(height);
    const auto side = static_cast<unsigned>(limit.maxDimension);
    if (width == 0 || height == 0 || width > side || height > side) return size + " exceeds " + std::to_string(side) + "x" + std::to_string(side);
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

} // namespace TesselEngine
