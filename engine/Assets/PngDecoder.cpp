/*
 * Reads PNG through libpng's simplified API in two steps: begin parses the header, finish decodes
 * the pixels. The size check sits between them, before the texture is made, and PngImage frees
 * libpng's state on every return path.
 */
#include "engine/Assets/ImageDecoders.h"

#include <png.h>

#include <cstring>
#include <utility>

namespace TesselEngine::ImageDecoders {

namespace {

// png_image owns libpng's state until freed; the simplified API keeps its longjmps inside.
struct PngImage {
    png_image image{};
    // libpng requires the struct to be zeroed and its version set before the begin call.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    // A copy would hold the same libpng state pointer, and both destructors would free it.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

std::string WithReason(const char* text, const png_image& image) {
    return image.message[0] != '\0' ? std::string(text) + " (" + image.message + ")" : std::string(text);
}

} // namespace

bool LooksLikePng(std::span<const uint8_t> bytes) {
    static constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    return bytes.size() >= sizeof signature && std::memcmp(bytes.data(), signature, sizeof signature) == 0;
}

std::optional<ImageSize> ReadPngSize(std::span<const uint8_t> bytes) {
    PngImage png;
    if (png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()) == 0) return std::nullopt;
    return ImageSize{png.image.width, png.image.height};
}

std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes, SizeLimit limit, std::string& error) {
    PngImage png;
    if (png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()) == 0) {
        error = WithReason(Unreadable, png.image);
        return nullptr;
    }
    if (auto refusal = SizeRefusal(png.image.width, png.image.height, limit); !refusal.empty()) {
        error = std::move(refusal);
        return nullptr;
    }
    // Set after begin, which fills in the file's own format, and before finish, which converts to
    // this one: 4 bytes a pixel, whatever the file stores.
    png.image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<Texture2D>(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    // A row stride of 0 means tightly packed rows from the top down, so a 64x32 image fills 64 * 4
    // * 32 = 8192 bytes of the texture.
    if (png_image_finish_read(&png.image, nullptr, texture->GetRawTextureData().data(), 0, nullptr) == 0) {
        error = WithReason(Damaged, png.image);
        return nullptr;
    }
    return texture;
}

} // namespace TesselEngine::ImageDecoders
