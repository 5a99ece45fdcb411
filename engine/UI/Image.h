// A UI image: a sprite (or a plain rectangle without one) tinted by its colour.
#pragma once

#include "engine/UI/Graphic.h"
#include "engine/UI/Sprite.h"

#include <memory>

namespace TesselEngine {

class Image : public Graphic {
public:
    Image() = default;
    Image(const Image&) = default;

    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The sprite's rectangle in its texture's UV space (uL, vB, uR, vT as x, y, xMax, yMax);
    // all zero without a sprite.
    [[nodiscard]] static Rect OuterUV(const Sprite* sprite);

protected:
    // One quad over the rectangle with the sprite's UVs.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Sprite> _sprite;
    bool _preserveAspect = false;
};

} // namespace TesselEngine
