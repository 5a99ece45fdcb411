// Decodes PNG and JPEG bytes into textures, and encodes textures as PNG. Sizes above
// MaxDimension on either side, or above MaxPixels in all, are refused before any pixel memory is
// taken: a file of a few hundred bytes may declare 8192 x 8192, and 256 MB for it would take a
// phone's memory.
//
//   std::string error;
//   auto texture = ImageConversion::Decode(bytes, error);   // null, with error, on bad input
//   auto png = ImageConversion::EncodeToPNG(*ScreenCapture::CaptureScreenshotAsTexture());
#pragma once

#include "engine/Assets/Texture2D.h"
#include "engine/Rendering/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

    // PNG bytes of the pixels (RGBA, 8 bits a channel); empty when the encoder fails.
    [[nodiscard]] static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    // The same for what a camera or the screen capture drew: the texture's rows run from the
    // bottom up, the PNG's from the top down, as the picture is seen.
    [[nodiscard]] static std::vector<uint8_t> EncodeToPNG(RenderTexture& texture);
    // The same for pixels read back from a render texture of that format and size (RGBA8 as
    // the engine stores every colour format, rows from the bottom up); empty when the bytes do
    // not hold width x height pixels, the size is refused or the format has no colour.
    [[nodiscard]] static std::vector<uint8_t> EncodeArrayToPNG(std::span<const uint8_t> pixels, RenderTextureFormat format, int width,
                                                               int height);
};

} // namespace TesselEngine
