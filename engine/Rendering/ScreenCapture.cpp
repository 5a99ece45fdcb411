/*
 * Rasterises the screen on the CPU into a new render texture. The capture paints from back to
 * front, because nothing here tests depth: camera backgrounds overwrite, then canvas graphics
 * blend over them. Each graphic is rebuilt, its triangles are moved to screen space and handed to
 * a painter, which writes straight into the texture's pixel memory. Row 0 is the bottom of the
 * screen throughout, and only sprite texels are read with the vertical axis flipped.
 */
#include "engine/Rendering/ScreenCapture.h"

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"
#include "engine/UI/Screen.h"
#include "engine/UI/UISystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace TesselEngine {

namespace {

struct Rgba {
    float r, g, b, a;
};

// Writes through a span over the target's pixels, so the target must outlive the painter and must
// not be released while it draws. Taking the span also creates the pixel memory.
class Painter final {
public:
    explicit Painter(RenderTexture& target) : _w(target.width()), _h(target.height()), _px(target.Pixels()) {}

    void FillRect(Rect r, Color c) {
        // Both edges are rounded and the far one is left out, so rectangles that share an edge
        // neither overlap nor leave a gap: 0 to 10.4 fills columns 0 to 9, and one starting at
        // 10.4 begins at column 10. Clamping keeps Put inside the buffer.
        const int x0 = std::clamp(static_cast<int>(std::lround(r.x)), 0, _w), x1 = std::clamp(static_cast<int>(std::lround(r.xMax())), 0, _w);
        const int y0 = std::clamp(static_cast<int>(std::lround(r.y)), 0, _h), y1 = std::clamp(static_cast<int>(std::lround(r.yMax())), 0, _h);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) Put(x, y, {c.r, c.g, c.b, c.a}, false);
        }
    }

    // One triangle of screen-space vertices; pixel centres inside it (edges included) are drawn.
    void Triangle(const std::array<UIVertex, 3>& v, const std::array<Vector2, 3>& p, const Texture2D* texture) {
        // Twice the signed area, negative for clockwise corners. Zero means the corners lie on one
        // line, and the weights below would divide by it.
        const float area = Edge(p[0], p[1], p[2]);
        if (area == 0) return;
        const float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
        const float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
        // The bounding box, widened to whole pixels and cut to the target; the weight test below
        // decides which of its pixels are drawn.
        const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(_w - 1, static_cast<int>(std::ceil(maxX)));
        const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(_h - 1, static_cast<int>(std::ceil(maxY)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vector2 c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Each weight is the share of the corner opposite that edge, and the three add up
                // to 1. Dividing by the signed area makes them positive inside for either winding,
                // so mirrored graphics are drawn too. For corners (0,0), (4,0), (0,4) the area
                // value is 16, and the centre (0.5, 0.5) gets 12/16, 2/16 and 2/16.
                const float w0 = Edge(p[1], p[2], c) / area, w1 = Edge(p[2], p[0], c) / area, w2 = Edge(p[0], p[1], c) / area;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                auto mix = [&](auto get) { return get(v[0]) * w0 + get(v[1]) * w1 + get(v[2]) * w2; };
                Rgba color{mix([](const UIVertex& u) { return u.color.r / 255.0f; }), mix([](const UIVertex& u) { return u.color.g / 255.0f; }),
                           mix([](const UIVertex& u) { return u.color.b / 255.0f; }), mix([](const UIVertex& u) { return u.color.a / 255.0f; })};
                if (texture != nullptr) {
                    const Rgba t = Sample(*texture, mix([](const UIVertex& u) { return u.uv0.x; }), mix([](const UIVertex& u) { return u.uv0.y; }));
                    color = {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
                }
                Put(x, y, color, true);
            }
        }
    }

private:
    static float Edge(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    // Nearest texel, with v turned over because texture row 0 is taken as the top: at height 4, v
    // = 1 reads row 0, while v = 0 gives 4 and is clamped to row 3. Coordinates outside 0 to 1
    // repeat the border texel.
    static Rgba Sample(const Texture2D& t, float u, float v) {
        const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(t.width()))), 0, t.width() - 1);
        const int y = std::clamp(static_cast<int>(std::floor((1 - v) * static_cast<float>(t.height()))), 0, t.height() - 1);
        const auto px = t.GetRawTextureData().subspan((static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4, 4);
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
    }

    // Does no bounds check of its own; both callers cut their ranges to the target first. With
    // blend off, colour and alpha replace what was there.
    void Put(int x, int y, Rgba c, bool blend) {
        uint8_t* d = &_px[(static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)) * 4];
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        auto channel = [&](float src, uint8_t dst) {
            const float out = blend ? src * a + (dst / 255.0f) * (1 - a) : src;
            return static_cast<uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255.0f));
        };
        d[0] = channel(c.r, d[0]);
        d[1] = channel(c.g, d[1]);
        d[2] = channel(c.b, d[2]);
        // Blending a source of 1 gives a + old * (1 - a), so alpha builds up as coverage and an
        // opaque pixel stays opaque under a translucent one.
        d[3] = blend ? channel(1.0f, d[3]) : static_cast<uint8_t>(std::lround(a * 255.0f));
    }

    int _w;
    int _h;
    std::span<uint8_t> _px;
};

void DrawGraphic(Painter& painter, Graphic& graphic) {
    // Done before the mesh is read, so that the triangles match the graphic's present state.
    graphic.Rebuild();
    const auto& mesh = graphic.mesh();
    const Transform* t = graphic.transform();
    const auto* image = dynamic_cast<const Image*>(&graphic);
    // Without a sprite texture the pointer stays null, and Triangle then uses the vertex colours
    // alone.
    const Texture2D* texture = image != nullptr && image->sprite() != nullptr ? image->sprite()->texture.get() : nullptr;
    const auto& verts = mesh.vertices();
    const auto& idx = mesh.indices();
    // Three indices make a triangle; the bound skips an incomplete group at the end and copes with
    // an empty mesh.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const std::array<UIVertex, 3> v{verts[static_cast<size_t>(idx[i])], verts[static_cast<size_t>(idx[i + 1])], verts[static_cast<size_t>(idx[i + 2])]};
        std::array<Vector2, 3> p;
        for (size_t k = 0; k < 3; ++k) {
            const Vector3 world = t->TransformPoint(v[k].position);
            // World x and y are used directly as pixel coordinates, which fits the overlay
            // canvases selected below; z is dropped.
            p[k] = {world.x, world.y};
        }
        painter.Triangle(v, p, texture);
    }
}

} // namespace

std::shared_ptr<RenderTexture> ScreenCapture::CaptureScreenshotAsTexture() {
    // The floor of 1 keeps the constructor from throwing when the screen has no size. The texture
    // is not taken from the pool, so its memory lasts until it is released or the last reference
    // goes.
    auto screen = std::make_shared<RenderTexture>(std::max(1, Screen::width()), std::max(1, Screen::height()), 0);
    screen->SetName("Screenshot");
    screen->Fill(Color::black());
    Painter painter(*screen);

    auto cameras = RenderSystem::Current().Cameras();
    // The stable sort keeps cameras of equal depth in enable order, the order RenderFrame
    // promises, so the later one paints on top.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (const auto* camera : cameras) {
        if (camera->targetTexture() == nullptr && camera->clearFlags() == CameraClearFlags::SolidColor) {
            painter.FillRect(camera->pixelRect(), camera->backgroundColor());
        }
    }

    Canvas::ForceUpdateCanvases();
    auto canvases = UISystem::Current().Canvases();
    // Only roots are kept, since the loop below collects graphics from the whole hierarchy under
    // each canvas.
    std::erase_if(canvases, [](const Canvas* c) { return !c->isRootCanvas() || c->renderMode() != RenderMode::ScreenSpaceOverlay; });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (const auto* canvas : canvases) {
        for (auto* graphic : canvas->gameObject()->GetComponentsInChildren<Graphic>()) {
            if (graphic->isActiveAndEnabled()) DrawGraphic(painter, *graphic);
        }
    }
    return screen;
}

} // namespace TesselEngine
