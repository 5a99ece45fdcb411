// The sliced and filled meshes of Image.
#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace TesselEngine {

namespace {

// The scale at which one border pixel is one local unit; it also stands in when a sprite has no
// positive pixelsPerUnit.
constexpr float ReferencePixelsPerUnit = 100;

// Pairs the full rectangle with its UVs so that Uv can map a point by linear interpolation. A cut
// shape then crops the sprite instead of squeezing it.
struct Corners {
    Rect r;
    Rect uv;
    [[nodiscard]] Vector2 Uv(Vector2 p) const {
        const float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
        const float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
        return {uv.x + u * uv.width, uv.y + v * uv.height};
    }
};

float Degrees(Vector2 d) { return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>; }

// Where the ray from c (inside the rectangle or on its edge) at angle leaves the rectangle.
Vector2 Exit(const Rect& r, Vector2 c, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 d{std::cos(a), std::sin(a)};
    float t = std::numeric_limits<float>::infinity();
    // Cosine and sine leave tiny remainders at right angles. Without the tolerance, a ray straight
    // up from a left corner, with d.x about -4e-8, would get t = 0 from the left edge and never
    // leave the corner.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (!std::isfinite(t)) t = 0;
    return {c.x + d.x * t, c.y + d.y * t};
}

// How far along the sweep (in its own direction) angle lies, 0..360.
float Along(float angle, float start, float sweep) {
    float delta = sweep >= 0 ? angle - start : start - angle;
    delta = std::fmod(delta, 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here. A corner at 135 on a clockwise sweep from 630
    // gives 495, then 135.
    if (delta < 0) delta += 360;
    return delta;
}

} // namespace

void Image::PopulateSliced(VertexHelper& vh) const {
    const Rect r = GetPixelAdjustedRect();
    const Rect outer = OuterUV(_sprite.get());
    const Rect inner = InnerUV(_sprite.get());
    const float ppu = _sprite->pixelsPerUnit > 0 ? _sprite->pixelsPerUnit : ReferencePixelsPerUnit;
    // A border of 10 pixels is 10 units wide at 100 pixels per unit and 5 at 200.
    const float toLocal = ReferencePixelsPerUnit / ppu;
    float left = _sprite->border.left * toLocal;
    float right = _sprite->border.right * toLocal;
    float bottom = _sprite->border.bottom * toLocal;
    float top = _sprite->border.top * toLocal;
    // Borders wider than the rectangle shrink together, so the slices never cross.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 become 20 each, leaving the middle column no
        // width.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float us[4] = {outer.xMin(), inner.xMin(), inner.xMax(), outer.xMax()};
    const float vs[4] = {outer.yMin(), inner.yMin(), inner.yMax(), outer.yMax()};
    const Color32 c = Color32::FromColor(color());
    // Sixteen shared vertices, row by row from yMin, so vertex (x, y) has index y * 4 + x. The
    // indices count from 0, which relies on the helper being empty on entry.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) vh.AddVert({xs[x], ys[y], 0}, c, {us[x], vs[y]});
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            const int bl = y * 4 + x;
            vh.AddTriangle(bl, bl + 4, bl + 5);
            vh.AddTriangle(bl + 5, bl + 1, bl);
        }
    }
}

void Image::PopulateFilled(VertexHelper& vh) const {
    if (_fillAmount <= 0) return;
    const Corners q{GetPixelAdjustedRect(), OuterUV(_sprite.get())};
    const Rect& r = q.r;
    const Color32 c = Color32::FromColor(color());
    auto add = [&](Vector2 p) { vh.AddVert({p.x, p.y, 0}, c, q.Uv(p)); };

    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        Rect cut = r;
        if (_fillMethod == FillMethod::Horizontal) {
            // At 0.25 of a width of 200 the cut is 50 wide; with origin 1 it starts at xMax - 50
            // and samples the last quarter of the UV width.
            cut.width = r.width * _fillAmount;
            if (_fillOrigin == 1) cut.x = r.xMax() - cut.width;
        } else {
            cut.height = r.height * _fillAmount;
            if (_fillOrigin == 1) cut.y = r.yMax() - cut.height;
        }
        add({cut.xMin(), cut.yMin()});
        add({cut.xMin(), cut.yMax()});
        add({cut.xMax(), cut.yMax()});
        add({cut.xMax(), cut.yMin()});
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(2, 3, 0);
        return;
    }

    const int origin = std::clamp(_fillOrigin, 0, 3);
    Vector2 centre = r.center();
    float low = 0;     // the span's lower angle
    float length = 360;
    if (_fillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        // Angles run counterclockwise from the right, so each quarter opens into the rectangle:
        // 0..90 from the bottom left, 270..360 from the top left.
        const float lows[4] = {0, 270, 180, 90};
        centre = corners[origin];
        low = lows[origin];
        length = 90;
    } else if (_fillMethod == FillMethod::Radial180) {
        const Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        const float lows[4] = {0, 270, 180, 90};
        centre = mids[origin];
        low = lows[origin];
        length = 180;
    } else {
        const float starts[4] = {270, 0, 90, 180};
        low = starts[origin];
    }
    // Clockwise filling starts at the span's upper angle and runs down.
    const float start = _fillClockwise ? low + length : low;
    const float sweep = (_fillClockwise ? -1.0f : 1.0f) * length * _fillAmount;

    struct Point {
        float along;
        Vector2 p;
    };
    // The rim runs from the start ray to the end ray through the corners passed on the way. Half a
    // square filled by Radial360 from the bottom has points at 0, 45, 135 and 180.
    std::vector<Point> rim{{0, Exit(r, centre, start)}};
    for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}}) {
        // In Radial90 the centre is itself a corner and has no direction to measure.
        if ((corner - centre).magnitude() < 1e-5f) continue;
        const float along = Along(Degrees(corner - centre), start, sweep);
        // Corners lying on either end ray are left out, because Exit already supplies those
        // points.
        if (along > 1e-4f && along < std::fabs(sweep) - 1e-4f) rim.push_back({along, corner});
    }
    // The fan joins neighbours in list order, so the corners must be in sweep order before the end
    // point is added.
    std::sort(rim.begin(), rim.end(), [](const Point& a, const Point& b) { return a.along < b.along; });
    rim.push_back({std::fabs(sweep), Exit(r, centre, start + sweep)});

    add(centre);
    for (const Point& point : rim) add(point.p);
    // Vertex 0 is the centre; the half-filled square above has five vertices and gets three
    // triangles.
    for (int i = 1; i + 1 < vh.currentVertCount(); ++i) vh.AddTriangle(0, i, i + 1);
}

} // namespace TesselEngine
