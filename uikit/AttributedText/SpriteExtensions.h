// Sprite sizing for inline pictures.
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/UI/Sprite.h"

namespace QuenFramework::AttributedText {

class SpriteExtensions final {
public:
    // The sprite's rect size times scale, shrunk (aspect kept, strict comparisons) to maxWidth
    // and maxHeight: the longer side's limit first. Zero for no sprite; a side of 0 stays 0.
    [[nodiscard]] static TesselEngine::Vector2 GetRatioSizeByMax(const TesselEngine::Sprite* sprite, float maxWidth, float maxHeight, float scale);
};

} // namespace QuenFramework::AttributedText
