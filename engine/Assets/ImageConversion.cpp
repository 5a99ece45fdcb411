#include "engine/Assets/ImageConversion.h"

#include "engine/Assets/ImageDecoders.h"

namespace TesselEngine {

std::string ImageDecoders::SizeRefusal(unsigned width, unsigned height, int maxDimension) {
    return "image size " + std::to_string(width) + "x" + std::to_string(height) + " exceeds " + std::to_string(maxDimension) + "x" +
           std::to_string(maxDimension);
}

std::shared_ptr<Texture2D> ImageConversion::Decode(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return nullptr;
    }
    if (ImageDecoders::LooksLikePng(bytes)) return ImageDecoders::DecodePng(bytes, MaxDimension, error);
    if (ImageDecoders::LooksLikeJpeg(bytes)) return ImageDecoders::DecodeJpeg(bytes, MaxDimension, error);
    error = std::string(ImageDecoders::Unreadable) + " (neither PNG nor JPEG)";
    return nullptr;
}

} // namespace TesselEngine
