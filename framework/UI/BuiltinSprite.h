// Sprites among the module's built-in resources: an image file under resources/, named by its
// path without the extension ("UI/Common/Texture/ui_default_image_placeholder").
#pragma once

#include "engine/Assets/Sprite.h"

#include <memory>
#include <string_view>

namespace QuenFramework::UI {

class BuiltinSprite final {
public:
    BuiltinSprite() = delete;

    // The whole image as a sprite (pivot at its centre, 100 pixels per unit); null when there is
    // no such resource or it does not decode (logged).
    [[nodiscard]] static std::shared_ptr<TesselEngine::Sprite> Load(std::string_view path);
};

} // namespace QuenFramework::UI
