#include "engine/Assets/ImageConversion.h"

#include <climits>
#include <cstring>

// The decoder is outside code: only the two formats we ship, no file access, our size bound.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// stb's own bound stays above ours so that the size check below can name the size it refused.
#define STBI_MAX_DIMENSIONS (1 << 16)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <memory>

namespace TesselEngine {

namespace {

static_assert(STBI_MAX_DIMENSIONS > ImageConversion::MaxDimension);

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// stb grows its compressed-data buffer from each chunk's declared length before reading the chunk,
// so one lying length asks for gigabytes. Every declared chunk must fit inside the data we hold.
bool PngChunksFit(std::span<const uint8_t> bytes) {
    static constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() < sizeof signature || std::memcmp(bytes.data(), signature, sizeof signature) != 0) {
        return true;   // not a PNG: nothing to walk
    }
    size_t offset = sizeof signature;
    while (bytes.size() - offset >= 8) {
        const uint8_t* chunk = bytes.data() + offset;
        const uint32_t length = (uint32_t{chunk[0]} << 24) | (uint32_t{chunk[1]} << 16) | (uint32_t{chunk[2]} << 8) | chunk[3];
        const size_t room = bytes.size() - offset - 8;   // after length and type
        if (length > room || room - length < 4) {        // the data and its CRC
            return false;
        }
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) {
            return true;
        }
        offset += 12 + size_t{length};
    }
    return true;
}

} // namespace

std::shared_ptr<Texture2D> ImageConversion::Decode(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "image data too large";
        return nullptr;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        const char* reason = stbi_failure_reason();
        error = std::string("not a readable PNG or JPEG image") + (reason != nullptr ? std::string(" (") + reason + ")" : "");
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > MaxDimension || height > MaxDimension) {
        error = "image size " + std::to_string(width) + "x" + std::to_string(height) + " exceeds " +
                std::to_string(MaxDimension) + "x" + std::to_string(MaxDimension);
        return nullptr;
    }
    if (!PngChunksFit(bytes)) {
        error = "the image data is damaged (a chunk runs past the end of the data)";
        return nullptr;
    }
    int decodedWidth = 0;
    int decodedHeight = 0;
    std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(bytes.data(), length, &decodedWidth, &decodedHeight, &channels, 4));
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        error = std::string("the image data is damaged") + (reason != nullptr ? std::string(" (") + reason + ")" : "");
        return nullptr;
    }
    if (decodedWidth != width || decodedHeight != height) {
        error = "the image size changed while decoding";
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    auto target = texture->GetRawTextureData();
    std::memcpy(target.data(), pixels.get(), target.size());
    return texture;
}

} // namespace TesselEngine
