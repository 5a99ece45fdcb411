// Arbitrary bytes as a PNG or JPEG image.
#include "engine/Assets/ImageConversion.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto texture = TesselEngine::ImageConversion::Decode({data, size}, error);
    // A decoded image must hold exactly four bytes per pixel; widening the width to size_t first
    // keeps the product from being computed in int.
    if (texture != nullptr && texture->GetRawTextureData().size() != static_cast<size_t>(texture->width()) * texture->height() * 4) {
        __builtin_trap();
    }
    return 0;
}
