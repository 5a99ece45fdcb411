/*
 * Turns an image's settings into vertices and picks the part of the texture they sample.
 * OnPopulateMesh hands sliced and filled images to their own builders and draws the rest as one
 * quad. OuterUV and InnerUV divide the sprite's pixel rectangle by the texture size, giving a zero
 * rectangle when there is no sprite, texture or size to divide by.
 */
#include "engine/UI/Image.h"

#include <algorithm>

namespace TesselEngine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (_sprite == nullptr || rect == nullptr) return;
    // Bringing the anchors together makes the size delta the full size, not an amount added to the
    // span between them.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(_sprite->rect.size());
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

Rect Image::OuterUV(const Sprite* sprite) {
    if (sprite == nullptr || sprite->texture == nullptr) return {};
    const auto w = static_cast<float>(sprite->texture->width());
    const auto h = static_cast<float>(sprite->texture->height());
    if (w <= 0 || h <= 0) return {};
    return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
}

Rect Image::InnerUV(const Sprite* sprite) {
    if (sprite == nullptr || sprite->texture == nullptr) return {};
    const auto w = static_cast<float>(sprite->texture->width());
    const auto h = static_cast<float>(sprite->texture->height());
    if (w <= 0 || h <= 0) return {};
    const Sprite::Border& b = sprite->border;
    // In a texture 100 pixels wide, x 10, width 32 and side borders of 4 give x 0.14 and width
    // 0.24.
    return {(sprite->rect.x + b.left) / w, (sprite->rect.y + b.bottom) / h, (sprite->rect.width - b.left - b.right) / w,
            (sprite->rect.height - b.bottom - b.top) / h};
}

Sprite::Border Image::Padding(const Sprite* sprite) { return sprite != nullptr ? sprite->padding : Sprite::Border{}; }

void Image::OnPopulateMesh(VertexHelper& vh) {
    // PopulateSliced reads the sprite unchecked, so a sliced image without one must take the quad
    // below.
    if (_type == Type::Sliced && _sprite != nullptr) {
        PopulateSliced(vh);
        return;
    }
    if (_type == Type::Filled) {
        PopulateFilled(vh);
        return;
    }
    const Rect r = GetPixelAdjustedRect();
    const Rect uv = OuterUV(_sprite.get());
    const Color32 c = Color32::FromColor(color());
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace TesselEngine
