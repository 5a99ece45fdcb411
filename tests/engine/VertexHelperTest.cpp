// The UI mesh: vertex helper, 8-bit colours, a graphic's rebuild and the mesh effects after it.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/BaseMeshEffect.h"
#include "engine/UI/Image.h"
#include "engine/UI/VertexHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

TEST(VertexHelper, KeepsVerticesAndRefusesTrianglesOverMissingVertices) {
    VertexHelper vh;
    vh.AddVert({1, 2, 0}, Color32{1, 2, 3, 4}, {0.5f, 0.25f});
    vh.AddVert({3, 4, 0}, Color32{}, {1, 1});
    // Index 2 does not exist yet; the same triangle is accepted once a third vertex is added.
    EXPECT_THROW(vh.AddTriangle(0, 1, 2), std::out_of_range);
    vh.AddVert({5, 6, 0}, Color32{}, {0, 0});
    vh.AddTriangle(0, 1, 2);
    EXPECT_EQ(vh.currentVertCount(), 3);
    // Three, not six: the refused triangle left no indices behind.
    EXPECT_EQ(vh.currentIndexCount(), 3);

    UIVertex vertex;
    vh.PopulateUIVertex(vertex, 0);
    EXPECT_EQ(vertex.position, (Vector3{1, 2, 0}));
    EXPECT_EQ(vertex.color, (Color32{1, 2, 3, 4}));
    vertex.uv0 = {9, 9};
    // The vertex was copied out, so the edit reaches the mesh only through this call, here at
    // another index than it came from.
    vh.SetUIVertex(vertex, 2);
    EXPECT_EQ(vh.vertices()[2].uv0, (Vector2{9, 9}));
    EXPECT_THROW(vh.PopulateUIVertex(vertex, 3), std::out_of_range);

    vh.Clear();
    EXPECT_EQ(vh.currentVertCount(), 0);
    EXPECT_EQ(vh.currentIndexCount(), 0);
}

TEST(VertexHelper, ColoursBecomeBytesClampedAndRoundedHalfToEven) {
    struct Case {
        float channel;
        uint8_t expected;
    };
    // 0.5 * 255 = 127.5 and 0.7 * 255 = 178.5 round to the even neighbour.
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.7f, 178}, {-0.2f, 0}, {1.5f, 255}};
    // Values outside 0..1 are clamped, so -0.2 gives 0 and 1.5 gives 255 instead of wrapping
    // around.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel));
        EXPECT_EQ(Color32::FromColor({c.channel, 0, 0, 1}).r, c.expected);
    }
}

// Records the vertex count it was handed and tints the mesh.
class TintEffect final : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        seen.push_back(vh.currentVertCount());
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            // Vertices are copies: read, recolour, write back. Position and UV pass through
            // unchanged.
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            v.color = tint;
            vh.SetUIVertex(v, i);
        }
    }
    Color32 tint{10, 20, 30, 40};
    // One entry for each run, so its length tells how often the effect was called.
    std::vector<int> seen;
};

TEST(Graphic, RebuildMakesTheImageQuadThenRunsEnabledEffects) {
    Engine engine;
    auto* go = GameObject::Create("image");
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({64, 32});
    auto* image = go->AddComponent<Image>();
    auto texture = std::make_shared<Texture2D>(128, 64);
    // The sprite's rectangle starts at 32, 16 and is 64 x 32 in a 128 x 64 texture: u goes from 32
    // / 128 = 0.25 to 96 / 128 = 0.75, v from 16 / 64 = 0.25 to 48 / 64 = 0.75.
    image->SetSprite(Sprite::Create(texture, {32, 16, 64, 32}, {0.5f, 0.5f}));
    image->SetColor({1, 0, 0, 1});

    image->Rebuild();
    const auto& mesh = image->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    // Two triangles sharing the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.vertices()[0].position, (Vector3{0, 0, 0}));
    EXPECT_EQ(mesh.vertices()[2].position, (Vector3{64, 32, 0}));
    EXPECT_EQ(mesh.vertices()[0].uv0, (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(mesh.vertices()[2].uv0, (Vector2{0.75f, 0.75f}));
    EXPECT_EQ(mesh.vertices()[1].color, (Color32{255, 0, 0, 255}));

    auto* effect = go->AddComponent<TintEffect>();
    image->Rebuild();
    // Four vertices, not eight: a rebuild starts from an empty mesh, and the effect runs after the
    // quad is in it.
    EXPECT_EQ(effect->seen, (std::vector<int>{4}));
    EXPECT_EQ(image->mesh().vertices()[3].color, effect->tint);

    effect->SetEnabled(false);
    image->Rebuild();
    EXPECT_EQ(effect->seen.size(), 1u);
    // The image's own red is back, since the tint was applied to the previous mesh only.
    EXPECT_EQ(image->mesh().vertices()[3].color, (Color32{255, 0, 0, 255}));
}

} // namespace
