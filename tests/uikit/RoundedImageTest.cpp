// The rounded image's mesh: the cross of strips, the four corner fans, and the radius limits.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "framework/UI/IUriImage.h"
#include "uikit/UI/UIImage/RoundedImage.h"
#include "uikit/UI/UriRoundedImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using QuenFramework::UI::UriRoundedImage;
using QuenFramework::UI::UIImage::RoundedImage;
using namespace TesselEngine;

namespace {

constexpr float Tolerance = 1e-4f;

class RoundedImageTest : public ::testing::Test {
protected:
    RoundedImage* Make(Vector2 size, float radius, int triangleNum) {
        auto* go = GameObject::Create("rounded");
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        auto* image = go->AddComponent<RoundedImage>();
        image->Radius = radius;
        image->TriangleNum = triangleNum;
        image->Rebuild();
        return image;
    }
    static void ExpectAt(const VertexHelper& mesh, int i, float x, float y) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_NEAR(mesh.vertices()[static_cast<size_t>(i)].position.x, x, Tolerance);
        EXPECT_NEAR(mesh.vertices()[static_cast<size_t>(i)].position.y, y, Tolerance);
    }
    // Summed signed area of the triangles: a plain rectangle's area when they tile it.
    static float Area(const VertexHelper& mesh) {
        float area = 0;
        const auto& idx = mesh.indices();
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const Vector3 a = mesh.vertices()[static_cast<size_t>(idx[t])].position;
            const Vector3 b = mesh.vertices()[static_cast<size_t>(idx[t + 1])].position;
            const Vector3 c = mesh.vertices()[static_cast<size_t>(idx[t + 2])].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    Engine engine;
};

TEST_F(RoundedImageTest, MeshSizeAndEffectiveRadius) {
    struct Case {
        const char* name;
        Vector2 size;
        float radius;
        int triangleNum;
        float r;          // the radius the mesh uses
        int triangles;    // the count the mesh uses per corner
    };
    const Case cases[] = {
        {"plain radius", {200, 100}, 10, 6, 10, 6},
        {"limited to half the height", {100, 40}, 30, 4, 20, 4},
        {"limited to half the width", {30, 100}, 50, 4, 15, 4},
        {"negative draws square corners", {100, 100}, -5, 3, 0, 3},
        {"one triangle: a bevel", {100, 100}, 20, 1, 20, 1},
        {"twenty: smooth quarter circles", {100, 100}, 20, 20, 20, 20},
        {"below the range is one", {100, 100}, 20, 0, 20, 1},
        {"above the range is twenty", {100, 100}, 20, 50, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& mesh = Make(c.size, c.radius, c.triangleNum)->mesh();
        ASSERT_EQ(mesh.currentVertCount(), 12 + 4 * (c.triangles + 1));
        ASSERT_EQ(mesh.currentIndexCount(), 3 * (6 + 4 * c.triangles));
        // Vertex 3 is the top-left fan's centre, (x0 + r, y1 - r); vertex 0 starts the left strip.
        ExpectAt(mesh, 3, c.r, c.size.y - c.r);
        ExpectAt(mesh, 0, 0, c.size.y - c.r);
        // The triangles tile the rectangle minus what the corners cut away: each corner keeps a
        // fan of n triangles of area r² sin(90°/n) / 2 out of its r × r square.
        const float n = static_cast<float>(c.triangles);
        const float fan = n * c.r * c.r * std::sin(std::numbers::pi_v<float> / (2 * n)) / 2;
        EXPECT_NEAR(Area(mesh), c.size.x * c.size.y - 4 * c.r * c.r + 4 * fan, 0.05f);
    }
}

TEST_F(RoundedImageTest, CornerFansRunAQuarterTurnEachFromTopRight) {
    const auto& mesh = Make({200, 100}, 20, 2)->mesh();
    // Fans start at vertex 12, three vertices each (TriangleNum 2): 0, 45 and 90 degrees for top
    // right around (180, 80), then 90..180 around (20, 80), 180..270 around (20, 20), 270..360
    // around (180, 20).
    const float d = 20 * std::cos(std::numbers::pi_v<float> / 4);
    ExpectAt(mesh, 12, 200, 80);
    ExpectAt(mesh, 13, 180 + d, 80 + d);
    ExpectAt(mesh, 14, 180, 100);
    ExpectAt(mesh, 15, 20, 100);
    ExpectAt(mesh, 17, 0, 80);
    ExpectAt(mesh, 18, 0, 20);
    ExpectAt(mesh, 20, 20, 0);
    ExpectAt(mesh, 21, 180, 0);
    ExpectAt(mesh, 23, 200, 20);
    // Each fan's triangles turn around its centre vertex: 7, 3, 4, 8.
    const auto& idx = mesh.indices();
    EXPECT_EQ((std::vector<int>(idx.begin() + 18, idx.begin() + 21)), (std::vector<int>{7, 13, 12}));
    EXPECT_EQ((std::vector<int>(idx.begin() + 24, idx.begin() + 27)), (std::vector<int>{3, 16, 15}));
    EXPECT_EQ(idx[30], 4);
    EXPECT_EQ(idx[36], 8);
}

TEST_F(RoundedImageTest, RadiusZeroIsThePlainRectangle) {
    const auto& mesh = Make({100, 40}, 0, 3)->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 12 + 4 * 4);
    // Every vertex lies on one of the four corners, and the triangles cover the rectangle once.
    for (const auto& v : mesh.vertices()) {
        EXPECT_TRUE((v.position.x == 0 || v.position.x == 100) && (v.position.y == 0 || v.position.y == 40))
            << v.position.x << ", " << v.position.y;
    }
    EXPECT_NEAR(Area(mesh), 100 * 40, 0.01f);
}

TEST_F(RoundedImageTest, UVsFollowTheSpriteAndTheColourIsTheImages) {
    auto* image = Make({100, 100}, 25, 1);
    auto texture = std::make_shared<Texture2D>(200, 100);
    image->SetSprite(Sprite::Create(texture, {100, 0, 100, 100}, {0.5f, 0.5f}));
    image->SetColor({0, 0, 0, 0.6f});
    image->Rebuild();
    const auto& mesh = image->mesh();
    // Sprite UVs 0.5..1 x 0..1; the corner's UV offset is the radius over the rectangle's side
    // (0.25), added to the sprite's UV edges.
    EXPECT_NEAR(mesh.vertices()[0].uv0.x, 0.5f, Tolerance);
    EXPECT_NEAR(mesh.vertices()[3].uv0.x, 0.75f, Tolerance);
    EXPECT_NEAR(mesh.vertices()[3].uv0.y, 0.75f, Tolerance);
    EXPECT_NEAR(mesh.vertices()[10].uv0.x, 1.0f, Tolerance);
    for (const auto& v : mesh.vertices()) EXPECT_EQ(v.color, (Color32{0, 0, 0, 153}));
}

TEST_F(RoundedImageTest, SpritePaddingShrinksTheDrawingRectangle) {
    auto* image = Make({200, 100}, 0, 1);
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(64, 64), {0, 0, 39.6f, 20.4f}, {0.5f, 0.5f});
    sprite->padding = {4, 2, 8, 1};  // on a 40 x 20 sprite (its size to whole pixels)
    image->SetSprite(sprite);
    image->Rebuild();
    const auto& mesh = image->mesh();
    ExpectAt(mesh, 0, 200 * 4 / 40.0f, 100 * 19 / 20.0f);   // (x0, y1)
    ExpectAt(mesh, 11, 200 * 32 / 40.0f, 100 * 2 / 20.0f);  // (x1, y0)
    // A sprite of no size has no padding to scale.
    sprite->rect = {0, 0, 0, 0};
    image->Rebuild();
    ExpectAt(mesh, 0, 0, 100);
}

TEST_F(RoundedImageTest, UriRoundedImageIsARoundedImageSlot) {
    auto* go = GameObject::Create("avatar");
    go->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
    auto* slot = go->AddComponent<UriRoundedImage>();
    slot->Radius = 108;
    slot->Rebuild();
    EXPECT_EQ(slot->mesh().currentVertCount(), 12 + 4 * 7);
    EXPECT_NE(go->GetComponent<RoundedImage>(), nullptr);

    QuenFramework::UI::IUriImage& asSlot = *slot;
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    asSlot.SetSprite(sprite);
    asSlot.SetUri("https://cdn/a.png");
    EXPECT_EQ(slot->sprite(), sprite);
    EXPECT_EQ(asSlot.Uri(), "https://cdn/a.png");
}

} // namespace
