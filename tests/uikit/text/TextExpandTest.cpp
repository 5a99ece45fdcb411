// The text mesh effect on a label (one quad a glyph: top left, top right, bottom right, bottom
// left), rebuilt through the graphic so the effect runs as it does on screen.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Text.h"
#include "uikit/text/TextExpand.h"

#include <gtest/gtest.h>

#include <string>

using namespace TesselEngine;
using QuenFramework::UI::TextExpand::TextExpand;

namespace {

struct Label {
    Engine engine;
    Text* text = nullptr;
    TextExpand* effect = nullptr;

    explicit Label(const std::string& content, float width = 200) {
        GameObject* go = GameObject::Create("label");
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({width, 100});
        text = go->AddComponent<Text>();
        text->SetFontSize(10);  // 5 wide, 12 high
        text->SetText(content);
        effect = go->AddComponent<TextExpand>();
    }
    const VertexHelper& Rebuild() {
        text->Rebuild();
        return text->mesh();
    }
};

constexpr Color32 C1{255, 0, 0, 255}, C2{0, 255, 0, 255}, C3{0, 0, 255, 255}, C4{9, 9, 9, 128};

} // namespace

// With only the gradient, every glyph's top edge runs from colour 1 to 2 and its bottom edge
// from 3 to 4; nothing moves.
TEST(TextExpand, GradientColoursEveryGlyphByCorner) {
    Label label("ab");
    label.effect->useGradientColor = true;
    label.effect->gradientColor1 = C1;
    label.effect->gradientColor2 = C2;
    label.effect->gradientColor3 = C3;
    label.effect->gradientColor4 = C4;
    const auto& mesh = label.Rebuild();
    ASSERT_EQ(mesh.vertices().size(), 12u);
    const Color32 expected[6] = {C1, C2, C4, C4, C3, C1};
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(mesh.vertices()[i].color, expected[i % 6]) << i;
    EXPECT_EQ(mesh.vertices()[6].position.x, 5);  // the second glyph stays where it was
}

// With spacing, wordSpace 2 and lineSpace 3: the third glyph of the second line moves 4 right
// and 3 up; the first of each line does not move sideways.
TEST(TextExpand, SpacingMovesGlyphsByColumnAndLine) {
    Label label("abcdef", 15);  // three characters a line
    label.effect->useAlign = true;
    label.effect->wordSpace = 2;
    label.effect->lineSpace = 3;
    const float before = 2 * 5;  // 'f' is column 2
    const auto& mesh = label.Rebuild();
    ASSERT_EQ(mesh.vertices().size(), 6u * 6);
    const UIVertex& f = mesh.vertices()[5 * 6];  // its top left
    EXPECT_FLOAT_EQ(f.position.x, before + 4);
    EXPECT_FLOAT_EQ(f.position.y, -12 + 3);
    const UIVertex& d = mesh.vertices()[3 * 6];
    EXPECT_FLOAT_EQ(d.position.x, 0);
    EXPECT_FLOAT_EQ(mesh.vertices()[2 * 6].position.x, 10 + 4);  // 'c' on the first line: column 2
}

// Underlines: one segment per line, from its first to its last visible character, a line feed
// left out; a custom range given backwards is drawn forwards; one past the visible text draws
// nothing.
TEST(TextExpand, UnderlinesFollowLinesAndRanges) {
    {
        Label label("abc\ndef");
        label.effect->useUnderline = true;
        label.effect->lineColor = C2;
        const auto& mesh = label.Rebuild();
        ASSERT_EQ(mesh.vertices().size(), 6u * 6 + 2 * 6);  // the line feed draws no glyph
        const UIVertex* first = &mesh.vertices()[6 * 6];
        EXPECT_EQ(first[0].color, C2);
        EXPECT_FLOAT_EQ(first[0].position.x, 0);
        EXPECT_FLOAT_EQ(first[1].position.x, 15);       // 'c' ends at 15; the line feed is left out
        EXPECT_FLOAT_EQ(first[0].position.y, -12 + 0.75f);  // on the line's bottom, thickness to both sides
        EXPECT_FLOAT_EQ(first[2].position.y, -12 - 0.75f);
        const UIVertex* second = &mesh.vertices()[7 * 6];
        EXPECT_FLOAT_EQ(second[0].position.x, 0);
        EXPECT_FLOAT_EQ(second[1].position.x, 15);
        EXPECT_FLOAT_EQ(second[0].position.y, -24 + 0.75f);
    }
    {
        Label label("abcdefghij");
        label.effect->useUnderline = true;
        label.effect->useCustomLineIndexArray = true;
        label.effect->customLineIndexArray = {{7, 2}, {10, 12}};
        label.effect->lineAlignToMiddle = true;
        const auto& mesh = label.Rebuild();
        ASSERT_EQ(mesh.vertices().size(), 10u * 6 + 6);
        const UIVertex* line = &mesh.vertices()[10 * 6];
        EXPECT_FLOAT_EQ(line[0].position.x, 10);
        EXPECT_FLOAT_EQ(line[1].position.x, 40);
        EXPECT_FLOAT_EQ(line[0].position.y, -6 + 0.75f);  // through the middle of the line
    }
}

// Nothing at all changes with every option off.
TEST(TextExpand, DoesNothingWithEveryOptionOff) {
    Label label("ab");
    const auto& mesh = label.Rebuild();
    EXPECT_EQ(mesh.vertices().size(), 8u);
    EXPECT_EQ(mesh.indices().size(), 12u);
}

// Spacing follows the glyphs the mesh holds: a line break and rich-text tags draw no glyph, so
// they neither take a glyph's place nor widen the line.
TEST(TextExpand, SpacingSkipsLineBreaksAndTags) {
    struct Case {
        const char* name;
        const char* content;
        bool richText;
        std::vector<Vector2> shifts;  // of every glyph's top left, in mesh order
    };
    const Case cases[] = {
        {"line break", "ab\ncde", false, {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {4, 3}}},
        {"colour tag", "a<color=red>b</color>c", true, {{0, 0}, {2, 0}, {4, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label label(c.content);
        label.text->SetSupportRichText(c.richText);
        label.text->Rebuild();
        std::vector<Vector3> plain;
        for (size_t g = 0; g * 4 < label.text->mesh().vertices().size(); ++g) plain.push_back(label.text->mesh().vertices()[g * 4].position);
        ASSERT_EQ(plain.size(), c.shifts.size());
        label.effect->useAlign = true;
        label.effect->wordSpace = 2;
        label.effect->lineSpace = 3;
        const auto& mesh = label.Rebuild();
        ASSERT_EQ(mesh.vertices().size(), 6 * c.shifts.size());
        for (size_t g = 0; g < c.shifts.size(); ++g) {
            EXPECT_FLOAT_EQ(mesh.vertices()[g * 6].position.x, plain[g].x + c.shifts[g].x) << g;
            EXPECT_FLOAT_EQ(mesh.vertices()[g * 6].position.y, plain[g].y + c.shifts[g].y) << g;
        }
    }
}
