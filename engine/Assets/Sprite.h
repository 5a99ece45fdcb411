// A sprite: a region of a texture with its pivot and nine-slice border, as UI images show it.
//
//   auto sprite = Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f});
#pragma once

#include "engine/Assets/Texture2D.h"
#include "engine/Objects/Rect.h"
#include "engine/Objects/Vector.h"

#include <memory>
#include <string>

namespace TesselEngine {

struct Sprite {
    using Area = Rect;           // in pixels of the texture
    using Point = Vector2;
    struct Border {              // nine-slice insets in pixels
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        friend bool operator==(const Border&, const Border&) = default;
    };

    std::string name;
    Area rect;
    float pixelsPerUnit = 100;
    std::shared_ptr<Texture2D> texture;
    Point pivot{0.5f, 0.5f};     // fraction of the rect, (0, 0) its bottom-left corner
    Border border;
    Border padding;              // transparent margins trimmed from the rect when packed, in pixels

    // A sprite named like its texture. Throws std::invalid_argument when texture is null or the
    // rect leaves the texture.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Area rect, Point pivot) {
        return Create(std::move(texture), rect, pivot, 100, Border{0, 0, 0, 0});
    }
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Area rect, Point pivot,
                                                        float pixelsPerUnit, Border border) {
        if (texture == nullptr) throw std::invalid_argument("texture");
        if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
            rect.x + rect.width > static_cast<float>(texture->width()) ||
            rect.y + rect.height > static_cast<float>(texture->height())) {
            throw std::invalid_argument("the sprite rect lies outside its texture");
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = texture->name();
        sprite->rect = rect;
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->texture = std::move(texture);
        sprite->pivot = pivot;
        sprite->border = border;
        return sprite;
    }
};

} // namespace TesselEngine
