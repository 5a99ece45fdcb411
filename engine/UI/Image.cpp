#include "engine/UI/Image.h"

namespace TesselEngine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (_sprite == nullptr || rect == nullptr) return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(_sprite->rect.size());
}

Rect Image::OuterUV(const Sprite* sprite) {
    if (sprite == nullptr || sprite->texture == nullptr) return {};
    const auto w = static_cast<float>(sprite->texture->width());
    const auto h = static_cast<float>(sprite->texture->height());
    return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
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
