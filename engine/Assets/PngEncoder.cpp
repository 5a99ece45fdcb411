// PNG encoding over libpng's simplified write API.
#include "engine/Assets/ImageConversion.h"

#include "engine/Rendering/RenderTexture.h"

#include <png.h>

namespace TesselEngine {

namespace {

// stride: bytes (8-bit components) from one row of the picture to the next below it; negative
// when the rows are stored from the bottom up (pixels then starts at the bottom row).
std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* pixels, int stride) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call only measures; the second writes into memory of that size.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels, stride, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> bytes(size);
    const int written = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, stride, nullptr);
    png_image_free(&image);
    if (written == 0) return {};
    bytes.resize(size);
    return bytes;
}

} // namespace

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    return EncodePng(texture.width(), texture.height(), texture.GetRawTextureData().data(), texture.width() * 4);
}

std::vector<uint8_t> ImageConversion::EncodeToPNG(RenderTexture& texture) {
    return EncodePng(texture.width(), texture.height(), texture.Pixels().data(), -texture.width() * 4);
}

std::vector<uint8_t> ImageConversion::EncodeArrayToPNG(std::span<const uint8_t> pixels, RenderTextureFormat format, int width, int height) {
    if (format == RenderTextureFormat::Depth) return {};
    if (width < 1 || height < 1 || width > MaxDimension || height > MaxDimension) return {};
    if (static_cast<int64_t>(width) * height > MaxPixels) return {};
    const auto rowBytes = static_cast<size_t>(width) * 4;
    if (pixels.size() != rowBytes * static_cast<size_t>(height)) return {};
    // libpng's negative stride reads the last row of memory first.
    return EncodePng(width, height, pixels.data(), -width * 4);
}

} // namespace TesselEngine
