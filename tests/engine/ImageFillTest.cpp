// Image meshes by type: nine slices from the sprite's border, and fills cut along an axis or an
// angle, on real sprites and rectangles.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TesselEngine;

namespace {

// Builds real image objects and inspects the triangles they generate. Most tests take an Image of
// a given size from Make, set its type and fill, call Rebuild() and then read mesh(); the setters
// have to come before Rebuild(), since no frame is stepped here to do it for them. Area reduces a
// mesh to one number for the fill tests, while others look at single vertices. The last test goes
// through the template reader instead and checks only the properties it set.
struct ImageFixture : ::testing::Test {
    Engine engine;
    Image* Make(Vector2 size) {
        auto* go = GameObject::Create("image");
        auto* rect = go->AddComponent<RectTransform>();
        // A zero pivot puts the rectangle's lower-left corner at the origin, so vertex positions
        // run from 0 to the size and can be compared with plain numbers.
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        return go->AddComponent<Image>();
    }
    // Sums half the cross product of each triangle's edges in x and y. The absolute value makes
    // winding irrelevant, so clockwise and counter-clockwise fills compare alike; overlapping
    // triangles would count twice and show up as too large an area.
    static float Area(const VertexHelper& mesh) {
        float area = 0;
        const auto& idx = mesh.indices();
        // Testing t + 2 keeps the loop off an empty index list, which gives area 0 as the
        // "nothing" case expects.
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const Vector3 a = mesh.vertices()[static_cast<size_t>(idx[t])].position;
            const Vector3 b = mesh.vertices()[static_cast<size_t>(idx[t + 1])].position;
            const Vector3 c = mesh.vertices()[static_cast<size_t>(idx[t + 2])].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

} // namespace

TEST_F(ImageFixture, SlicedKeepsTheBorderAtItsSizeAndStretchesTheCentre) {
    auto texture = std::make_shared<Texture2D>(64, 64);
    // The sprite covers only 32 x 32 of a 64 x 64 texture, so UVs are divided by 64 and its far
    // edge lies at 0.5, not 1. The border takes 4 texels from each side in x and 8 in y.
    auto sprite = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {4, 8, 4, 8});
    Image* image = Make({100, 50});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    image->Rebuild();
    const auto& v = image->mesh().vertices();
    // Neighbouring slices share vertices: 4 columns by 4 rows, stored row by row from the bottom,
    // so v[4] starts the second row and v[8] the third. Stopping here on a wrong count protects
    // the indexing up to v[15].
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(image->mesh().currentIndexCount(), 9 * 6);
    // Columns 0, 4, 96, 100 and rows 0, 8, 42, 50; inner UVs follow the border in texels.
    EXPECT_FLOAT_EQ(v[1].position.x, 4);
    EXPECT_FLOAT_EQ(v[2].position.x, 96);
    EXPECT_FLOAT_EQ(v[4].position.y, 8);
    EXPECT_FLOAT_EQ(v[8].position.y, 42);
    EXPECT_FLOAT_EQ(v[1].uv0.x, 4.0f / 64);
    EXPECT_FLOAT_EQ(v[2].uv0.x, 28.0f / 64);
    EXPECT_FLOAT_EQ(v[15].uv0.y, 32.0f / 64);
    // Without the centre the middle slice is left out; borders too wide shrink together.
    image->SetFillCenter(false);
    // The side borders want 4 + 4 = 8 but the width is 4, so both are halved: the left ends at 2
    // and the right starts at 4 - 2 = 2. The slices between them have no width yet still emit
    // their quads, hence 8 * 6 indices.
    image->rectTransform()->SetSizeDelta({4, 50});
    image->Rebuild();
    EXPECT_EQ(image->mesh().currentIndexCount(), 8 * 6);
    EXPECT_FLOAT_EQ(image->mesh().vertices()[1].position.x, 2);
    EXPECT_FLOAT_EQ(image->mesh().vertices()[2].position.x, 2);
}

TEST_F(ImageFixture, FilledCoversItsAmountOfTheRectangle) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        // The number's meaning depends on the method: 0 is the left for a horizontal fill but the
        // bottom for Radial360.
        int origin;
        bool clockwise;
        float amount;
        // The expected value is amount times 4000. The partial radial cases cut along the
        // rectangle's middle lines: a quarter of Radial360 is one 50 x 20 quadrant, 1000.
        float area;   // of a 100 x 40 rectangle
    };
    const Case cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.25f, 1000},
        {"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.5f, 2000},
        {"radial 360 full", Image::FillMethod::Radial360, 0, true, 1, 4000},
        {"radial 360 half from the bottom", Image::FillMethod::Radial360, 0, true, 0.5f, 2000},
        {"radial 360 quarter, counter-clockwise", Image::FillMethod::Radial360, 2, false, 0.25f, 1000},
        {"radial 180 half", Image::FillMethod::Radial180, 0, true, 0.5f, 2000},
        {"radial 90 full", Image::FillMethod::Radial90, 3, false, 1, 4000},
        {"nothing", Image::FillMethod::Radial360, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new image for each case keeps one case's fill settings out of the next.
        Image* image = Make({100, 40});
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        image->Rebuild();
        EXPECT_NEAR(Area(image->mesh()), c.area, 0.5f);
    }
}

// Area cannot tell one quadrant from another, so this test checks where the vertices lie.
TEST_F(ImageFixture, RadialFillStartsAtItsOriginAndTurnsItsWay) {
    Image* image = Make({100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);  // bottom
    image->SetFillAmount(0.25f);
    image->SetFillClockwise(true);
    image->Rebuild();
    // Clockwise from the bottom the first quarter is the lower-left quadrant.
    for (const auto& v : image->mesh().vertices()) {
        // The small tolerance allows for rounding in vertices computed from the cut's angle.
        EXPECT_LE(v.position.x, 50 + 1e-3f);
        EXPECT_LE(v.position.y, 50 + 1e-3f);
    }
    // Turning the other way from the bottom mirrors the quarter across x = 50, so only the x bound
    // needs to flip.
    image->SetFillClockwise(false);
    image->Rebuild();
    for (const auto& v : image->mesh().vertices()) EXPECT_GE(v.position.x, 50 - 1e-3f);
}

TEST_F(ImageFixture, TemplatesAuthorFillsAndRichText) {
    // Enum properties are authored by name, as "Filled" and "Radial90", while the origin is a
    // plain number. Image and Text sit on the same object, so both are looked up on the tree's
    // root.
    auto tree = TemplateReader::Parse(R"({"name": "Ring", "components": [
        {"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled", "fillMethod": "Radial90", "fillOrigin": 2, "fillAmount": 0.5,
         "fillClockwise": false, "fillCenter": false},
        {"type": "Text", "supportRichText": false}]})");
    const auto* image = tree->GetComponent<Image>();
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_EQ(image->fillMethod(), Image::FillMethod::Radial90);
    EXPECT_EQ(image->fillOrigin(), 2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FALSE(image->fillClockwise());
    EXPECT_FALSE(image->fillCenter());
    EXPECT_FALSE(tree->GetComponent<Text>()->supportRichText());
}
