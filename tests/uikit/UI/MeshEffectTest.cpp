// The gradient effects' exact vertex colours on real graphics, and the hollow-out mask's
// frame, hole and touch filter on a real canvas.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "uikit/UI/HollowOutMask/HollowOutMask.h"
#include "uikit/UI/UIImage/GradientImage.h"
#include "uikit/UI/UiGradient.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace TesselEngine;
using QuenFramework::UI::HollowOutMask::HollowOutMask;
using QuenFramework::UI::HollowOutMask::mShape;
using QuenFramework::UI::UIImage::GradientImage;

namespace {

// A 1080 x 1920 screen with a canvas at scale 1 and an event system.
struct Screen : ::testing::Test {
    // The engine is declared first, so it exists before the constructor body creates objects and
    // is destroyed after the other members. The test framework builds a new Screen for each test,
    // so no canvas or image carries over.
    Engine engine;
    GameObject* canvas = nullptr;

    Screen() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // Parents to the canvas without keeping the world pose, then sets pivot, position and size, so
    // these values are measured from the canvas centre: position (100, 200) lands at (640, 1160)
    // on the 1080 x 1920 screen.
    GameObject* Rect(const std::string& name, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        auto* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        go->transform()->SetParent(canvas->transform(), false);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return go;
    }
    // A 100 x 40 image with its lower-left corner at its origin.
    Image* Plain(Color color = Color::white()) {
        auto* image = Rect("image", {}, {100, 40}, {0, 0})->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // Red equals 255 times the position along the gradient, so one channel is enough to check a
    // colour. Both alpha keys are 1, which leaves opacity out of the comparison.
    static Gradient BlackToWhite() {
        Gradient g;
        g.SetKeys({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
        return g;
    }
    // The red channel of each of the mesh's vertices, in order.
    static std::vector<int> Reds(const Graphic& g) {
        std::vector<int> reds;
        for (const auto& v : g.mesh().vertices()) reds.push_back(v.color.r);
        return reds;
    }
};

} // namespace

// The image's quad lists (x0, y0), (x0, y1), (x1, y1), (x1, y0).
TEST_F(Screen, GradientImageReplacesColoursAlongItsAxis) {
    // The images start at 0.2 grey, which is 51 of 255, so four times 51 means the effect left the
    // vertices alone.
    struct Case {
        const char* name;
        GradientImage::Type type;
        float offset;
        bool enabled;
        std::vector<int> reds;
    };
    // The offset is subtracted from the position along the axis and the result clamped to 0..1.
    // With 0.5 the top reads 1 - 0.5 = 0.5 and the bottom -0.5, so 0. With -0.25 the bottom reads
    // 0.25, which is 63.75 and rounds to 64, and the top 1.25, so 1.
    const Case cases[] = {
        {"vertical", GradientImage::Type::Vertical, 0, true, {0, 255, 255, 0}},
        {"horizontal", GradientImage::Type::Horizontal, 0, true, {0, 0, 255, 255}},
        {"offset: top at 0.5 (127.5 to even), bottom clamped", GradientImage::Type::Vertical, 0.5f, true, {0, 128, 128, 0}},
        {"negative offset clamps at the top", GradientImage::Type::Vertical, -0.25f, true, {64, 255, 255, 64}},
        {"switched off", GradientImage::Type::Vertical, 0, false, {51, 51, 51, 51}},
        {"an unknown type changes nothing", static_cast<GradientImage::Type>(7), 0, true, {51, 51, 51, 51}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = Plain({0.2f, 0.2f, 0.2f, 1});
        auto* effect = image->gameObject()->AddComponent<GradientImage>();
        effect->gradient = BlackToWhite();
        effect->GradientType = c.type;
        effect->Offset = c.offset;
        effect->SetEnabled(c.enabled);
        // The fields are set before this step, so the mesh it builds already uses them.
        engine.Step();
        EXPECT_EQ(Reds(*image), c.reds);
        EXPECT_EQ(image->mesh().vertices()[1].color.a, 255);
    }
}

// A label has four vertices per glyph, listed top, top, bottom, bottom, so "ab" gives eight values
// in an order unlike the image's quad.
TEST_F(Screen, GradientImageFollowsTheGlyphsAndSkipsAFlatMesh) {
    auto* go = Rect("label", {}, {400, 400});
    auto* label = go->AddComponent<Text>();
    label->SetText("ab");
    label->SetFontSize(20);
    go->AddComponent<GradientImage>()->gradient = BlackToWhite();
    engine.Step();
    // The glyphs stand 24 high at the top of a 400-high box: their own range is the gradient's.
    EXPECT_EQ(Reds(*label), (std::vector<int>{255, 255, 0, 0, 255, 255, 0, 0}));
    // A mesh without height keeps its colours, as does switching the effect off again.
    Image* flat = Plain({0.2f, 0.2f, 0.2f, 1});
    // With height 0 the lowest and highest vertex coincide and there is no range to place a vertex
    // in. This effect then keeps the image's 51, where UiGradient below writes the gradient's
    // start colour instead.
    flat->rectTransform()->SetSizeDelta({100, 0});
    flat->gameObject()->AddComponent<GradientImage>()->gradient = BlackToWhite();
    engine.Step();
    EXPECT_EQ(Reds(*flat), (std::vector<int>{51, 51, 51, 51}));
    go->GetComponent<GradientImage>()->SetEnabled(false);
    engine.Step();
    // Eight times 255 is the label's own white: the gradient colours the rebuilt mesh and does not
    // overwrite the label's colour.
    EXPECT_EQ(Reds(*label), (std::vector<int>(8, 255)));
}

TEST_F(Screen, UiGradientBlendsIntoTheVertexColours) {
    using Dir = UiGradient::DirType;
    using Blend = UiGradient::BlendType;
    struct Case {
        const char* name;
        Dir dir;
        Blend blend;
        float offset;
        std::vector<int> reds;  // on a grey (128) image
    };
    // No gradient is assigned here, so the component's default, black to white, is under test. On
    // grey 128, multiply gives 128 * 0 = 0 at the bottom and 128 * 1 = 128 at the top; add gives
    // 128 + 0 = 128 and 128 + 255, clamped to 255.
    const Case cases[] = {
        {"defaults: black bottom, white top", Dir::Vertical, Blend::Override, 0, {0, 255, 255, 0}},
        {"multiply darkens", Dir::Vertical, Blend::Multiply, 0, {0, 128, 128, 0}},
        {"add brightens, clamped", Dir::Vertical, Blend::Add, 0, {128, 255, 255, 128}},
        {"horizontal", Dir::Horizontal, Blend::Override, 0, {0, 0, 255, 255}},
        {"none reads as horizontal", Dir::None, Blend::None, 0, {0, 0, 255, 255}},
        {"offset", Dir::Vertical, Blend::Override, 0.5f, {0, 128, 128, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dividing by 255 makes the stored byte exactly 128 and spares the multiply and add cases
        // a rounding step of their own.
        Image* image = Plain({128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
        auto* effect = image->gameObject()->AddComponent<UiGradient>();
        effect->SetDir(c.dir);
        effect->_blend = c.blend;
        effect->_offset = c.offset;
        engine.Step();
        EXPECT_EQ(Reds(*image), c.reds);
    }
    // No extent along the axis: every vertex takes the gradient's start, nothing divides by 0.
    Image* flat = Plain();
    flat->rectTransform()->SetSizeDelta({100, 0});
    flat->gameObject()->AddComponent<UiGradient>();
    engine.Step();
    // The image is white, so the zeros come from the gradient's black start and not from an
    // untouched mesh.
    EXPECT_EQ(Reds(*flat), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Screen, HollowOutMaskDrawsAFrameAroundItsTarget) {
    auto* mask = Rect("Mask", {}, {1080, 1920})->AddComponent<HollowOutMask>();
    // Alpha 0.5 is 127.5 of 255 and is stored as 128, the value each frame vertex is compared with
    // below.
    mask->SetColor({0, 0, 0, 0.5f});
    engine.Step();
    // No target: the plain cover.
    ASSERT_EQ(mask->mesh().currentVertCount(), 4);
    // Mask and target are both centred on the canvas origin's axes, so the target spans x from 100
    // - 100 = 0 to 200 and y from 200 - 50 = 150 to 250 in the mask's own coordinates.
    auto* target = Rect("Target", {100, 200}, {200, 100})->GetComponent<RectTransform>();
    mask->_target = target;
    engine.Step();
    struct Case {
        mShape shape;
        std::vector<Vector3> positions;
    };
    // Vertices 0 to 3 are the mask's corners, clockwise from the upper left, and 4 to 7 the
    // hole's. The rhombus takes the middles of the target's sides, starting at the top, (100,
    // 250).
    const Case cases[] = {
        {mShape::Square, {{-540, 960, 0}, {540, 960, 0}, {540, -960, 0}, {-540, -960, 0},
                          {0, 250, 0}, {200, 250, 0}, {200, 150, 0}, {0, 150, 0}}},
        {mShape::Rhombus, {{-540, 960, 0}, {540, 960, 0}, {540, -960, 0}, {-540, -960, 0},
                           {100, 250, 0}, {200, 200, 0}, {100, 150, 0}, {0, 200, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        mask->MShape = c.shape;
        // Rebuild makes the mesh at once, so both shapes are checked without running another
        // frame.
        mask->Rebuild();
        const auto& v = mask->mesh().vertices();
        ASSERT_EQ(v.size(), 8u);
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].position, c.positions[i]) << "vertex " << i;
            EXPECT_EQ(v[i].color, (Color32{0, 0, 0, 128}));
            EXPECT_EQ(v[i].uv0, (Vector2{0, 0}));
        }
        // Each side of the frame is two triangles between an outer edge and the matching inner
        // edge; the top side is 4, 0, 1 and 4, 1, 5. No triangle uses only vertices 4 to 7, which
        // is what leaves the hole open.
        EXPECT_EQ(mask->mesh().indices(), (std::vector<int>{4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4}));
    }
}

TEST_F(Screen, HollowOutMaskFollowsItsTargetAndAsksForRebuildsOnlyWhenItMoves) {
    auto* mask = Rect("Mask", {}, {1080, 1920})->AddComponent<HollowOutMask>();
    auto* target = Rect("Target", {100, 200}, {200, 100})->GetComponent<RectTransform>();
    mask->_target = target;
    // This step settles the first refresh before the callback is registered, so the count starts
    // with nothing outstanding.
    engine.Step();
    int requests = 0;
    mask->RegisterDirtyVerticesCallback([&] { ++requests; });
    engine.RunFrames(3);
    EXPECT_EQ(requests, 0);
    target->SetAnchoredPosition({300, 200});
    engine.Step();
    EXPECT_EQ(requests, 1);
    // Vertex 4 is the hole's upper-left corner: 300 - 100 = 200 and 200 + 50 = 250.
    EXPECT_EQ(mask->mesh().vertices()[4].position, (Vector3{200, 250, 0}));
    // The pending refresh is used up by the frame; a call in between does nothing.
    target->SetAnchoredPosition({0, 0});
    mask->_RefreshView();
    EXPECT_EQ(requests, 1);
    // Without a target the mask must drop the hole's four vertices and return to the plain quad.
    mask->_target = nullptr;
    engine.Step();
    EXPECT_EQ(mask->mesh().currentVertCount(), 4);
}

TEST_F(Screen, HollowOutMaskLetsTouchesThroughOnlyInsideItsTarget) {
    std::vector<std::string> clicks;
    auto* buttonObject = Rect("Next", {100, 200}, {200, 100});
    buttonObject->AddComponent<Image>();
    buttonObject->AddComponent<Button>()->onClick().AddListener([&] { clicks.push_back("next"); });
    // Created after the button, the mask is the later sibling and lies in front of it, so a click
    // can reach the button only if the mask's filter lets the touch pass.
    auto* mask = Rect("Mask", {}, {1080, 1920})->AddComponent<HollowOutMask>();
    mask->MShape = mShape::Rhombus;
    auto tap = [&](Vector2 at) {
        InputScript::Tap(at);
        engine.RunFrames(2);
    };
    // The button's centre is at (640, 1160) on screen; (545, 1115) is a corner of its rectangle,
    // outside the diamond but inside the rectangle the filter tests.
    tap({640, 1160});
    // With no target there is no opening, and the whole mask blocks.
    EXPECT_TRUE(clicks.empty());
    mask->_target = buttonObject->GetComponent<RectTransform>();
    engine.Step();
    tap({640, 1160});
    tap({545, 1115});
    tap({900, 1160});
    // From the canvas centre, (545, 1115) is (5, 155), inside the target's 0..200 by 150..250. The
    // third tap is at x = 900, beyond the right edge at 540 + 200 = 740, so only two clicks
    // arrive.
    EXPECT_EQ(clicks, (std::vector<std::string>{"next", "next"}));
}
