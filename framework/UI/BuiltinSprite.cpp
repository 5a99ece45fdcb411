/*
 * Loads an image resource by path, decodes its bytes into a texture and wraps the whole of it in a
 * sprite. A missing resource and a failed decode each log a warning and return null, so callers
 * must check the result.
 */
#include "framework/UI/BuiltinSprite.h"

#include "engine/Assets/ImageConversion.h"
#include "engine/Resources/Resources.h"
#include "framework/Log/QuenLogger.h"

#include <cstdint>
#include <span>
#include <string>

namespace QuenFramework::UI {

std::shared_ptr<TesselEngine::Sprite> BuiltinSprite::Load(std::string_view path) {
    const auto asset = TesselEngine::Resources::Load(path);
    if (asset == nullptr) {
        Log::QuenLogger::Warn("BuiltinSprite: no resource " + std::string(path));
        return nullptr;
    }
    // The text is used as raw bytes; its length comes from size(), so zero bytes inside the image
    // do not end it.
    const std::string& bytes = asset->Text();
    std::string error;
    auto texture = TesselEngine::ImageConversion::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
    if (texture == nullptr) {
        Log::QuenLogger::Warn("BuiltinSprite: " + std::string(path) + " does not decode: " + error);
        return nullptr;
    }
    texture->SetName(asset->Name());
    // Measured before the texture is moved into Create below. A 64 by 32 image gives {0, 0, 64,
    // 32}.
    const TesselEngine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return TesselEngine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100, TesselEngine::Sprite::Border{});
}

} // namespace QuenFramework::UI
