#include "uikit/UI/UIImage/RoundedImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QuenFramework::UI::UIImage {

using TesselEngine::Color32;
using TesselEngine::Rect;
using TesselEngine::Vector2;
using TesselEngine::VertexHelper;

void RoundedImage::OnPopulateMesh(VertexHelper& vh) {
    // The drawing rectangle leaves out the sprite's padding, scaled from the sprite's whole
    // pixels to the rectangle; a sprite of no width or height has no padding to scale.
    const Rect rect = GetPixelAdjustedRect();
    float x0 = rect.xMin();
    float y0 = rect.yMin();
    float x1 = rect.xMax();
    float y1 = rect.yMax();
    if (const auto* s = sprite().get()) {
        const float sw = std::nearbyint(s->rect.width);
        const float sh = std::nearbyint(s->rect.height);
        const TesselEngine::Sprite::Border padding = Padding(s);
        if (sw > 0) {
            x0 = rect.x + rect.width * padding.left / sw;
            x1 = rect.x + rect.width * (sw - padding.right) / sw;
        }
        if (sh > 0) {
            y0 = rect.y + rect.height * padding.bottom / sh;
            y1 = rect.y + rect.height * (sh - padding.top) / sh;
        }
    }
    const Rect uv = OuterUV(sprite().get());
    const float uL = uv.xMin();
    const float vB = uv.yMin();
    const float uR = uv.xMax();
    const float vT = uv.yMax();

    const float width = x1 - x0;
    const float height = y1 - y0;
    const float r = std::max(0.0f, std::min({Radius, width / 2, height / 2}));
    // A rectangle without width or height has no UV extent to share out.
    const float uvRX = width > 0 ? r / width : 0.0f;
    const float uvRY = height > 0 ? r / height : 0.0f;
    // A count outside the authoring range would divide the quarter turn by zero or explode
    // the vertex count.
    const int triangleNum = std::clamp(TriangleNum, MinTriangleNum, MaxTriangleNum);

    const Color32 c = Color32::FromColor(color());
    auto add = [&](float x, float y, float u, float v) { vh.AddVert({x, y, 0}, c, {u, v}); };
    add(x0, y1 - r, uL, vT - uvRY);
    add(x0, y0 + r, uL, vB + uvRY);
    add(x0 + r, y1, uL + uvRX, vT);
    add(x0 + r, y1 - r, uL + uvRX, vT - uvRY);
    add(x0 + r, y0 + r, uL + uvRX, vB + uvRY);
    add(x0 + r, y0, uL + uvRX, vB);
    add(x1 - r, y1, uR - uvRX, vT);
    add(x1 - r, y1 - r, uR - uvRX, vT - uvRY);
    add(x1 - r, y0 + r, uR - uvRX, vB + uvRY);
    add(x1 - r, y0, uR - uvRX, vB);
    add(x1, y1 - r, uR, vT - uvRY);
    add(x1, y0 + r, uR, vB + uvRY);

    vh.AddTriangle(1, 0, 3);
    vh.AddTriangle(1, 3, 4);
    vh.AddTriangle(5, 2, 6);
    vh.AddTriangle(5, 6, 9);
    vh.AddTriangle(8, 7, 10);
    vh.AddTriangle(8, 10, 11);

    struct Fan {
        Vector2 centre;
        Vector2 uvCentre;
        int centreVertex;
    };
    const Fan fans[] = {
        {{x1 - r, y1 - r}, {uR - uvRX, vT - uvRY}, 7},  // top right
        {{x0 + r, y1 - r}, {uL + uvRX, vT - uvRY}, 3},  // top left
        {{x0 + r, y0 + r}, {uL + uvRX, vB + uvRY}, 4},  // bottom left
        {{x1 - r, y0 + r}, {uR - uvRX, vB + uvRY}, 8},  // bottom right
    };
    const float step = (std::numbers::pi_v<float> / 2) / static_cast<float>(triangleNum);
    float angle = 0;
    for (const Fan& fan : fans) {
        const int first = vh.currentVertCount();
        for (int i = 0; i <= triangleNum; ++i) {
            const float cosA = std::cos(angle);
            const float sinA = std::sin(angle);
            add(fan.centre.x + r * cosA, fan.centre.y + r * sinA, fan.uvCentre.x + uvRX * cosA, fan.uvCentre.y + uvRY * sinA);
            angle += step;
        }
        for (int j = 0; j < triangleNum; ++j) vh.AddTriangle(fan.centreVertex, first + j + 1, first + j);
        // The fan's last edge is the next fan's first.
        angle -= step;
    }
}

} // namespace QuenFramework::UI::UIImage
