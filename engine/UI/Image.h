// A UI image: a sprite (or a plain rectangle without one) tinted by its colour, drawn as one
// quad (simple), as nine slices by the sprite's border (sliced), or cut to a fraction along an
// axis or an angle (filled). Tiled draws as simple.
#pragma once

#include "engine/UI/Graphic.h"
#include "engine/UI/Sprite.h"

#include <memory>

namespace TesselEngine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90
    // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360 Bottom 0,
    // Left 1 (Radial360: Right 1), Top 2, Right 3 (Radial360: Left 3).
    enum class Origin360 { Bottom, Right, Top, Left };

    Image() = default;
    Image(const Image&) = default;

    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        _sprite = std::move(sprite);
        SetVerticesDirty();
    }
    [[nodiscard]] Type type() const { return _type; }
    void SetType(Type type) { _type = type; SetVerticesDirty(); }
    [[nodiscard]] FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; SetVerticesDirty(); }
    [[nodiscard]] int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; SetVerticesDirty(); }
    // 0..1 (clamped).
    [[nodiscard]] float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; SetVerticesDirty(); }
    [[nodiscard]] bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { _fillCenter = fill; SetVerticesDirty(); }
    [[nodiscard]] bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The sprite's rectangle in its texture's UV space (uL, vB, uR, vT as x, y, xMax, yMax);
    // all zero without a sprite.
    [[nodiscard]] static Rect OuterUV(const Sprite* sprite);
    // The outer UV rectangle shrunk by the sprite's border: the centre slice.
    [[nodiscard]] static Rect InnerUV(const Sprite* sprite);
    // The sprite's padding (zero without a sprite).
    [[nodiscard]] static Sprite::Border Padding(const Sprite* sprite);

protected:
    // By type: see the class comment.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void PopulateSliced(VertexHelper& vh) const;
    void PopulateFilled(VertexHelper& vh) const;

    std::shared_ptr<Sprite> _sprite;
    bool _preserveAspect = false;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _fillCenter = true;
};

} // namespace TesselEngine
