// The text mesh effect configured in a layout (no code sets it): every setting, the four corner
// colours, the line colour and the custom line ranges reach the component and show in the mesh.
#include "uikit/support/LayoutFixture.h"

#include "engine/Templates/TemplateException.h"
#include "engine/UI/Text.h"
#include "uikit/text/TextExpand.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using namespace TesselTest;
using QuenFramework::UI::TextExpand::TextExpand;

// The effect sits on the same object as the Text whose mesh it changes. The settings are therefore
// checked twice: as stored fields, then through the vertices that the text produces.
TEST(TextExpandLayout, EveryAuthoredFieldReachesTheComponent) {
    // The text has ten letters, at indices 0 to 9, and no spaces, which keeps the glyph count
    // plain. The first custom range, [7, 2], is written backwards, and the second, [10, 12],
    // starts just past the last letter.
    Layout layout(R"({"name": "Label", "components": [{"type": "RectTransform", "pivot": [0, 1], "sizeDelta": [200, 100]},
        {"type": "Text", "text": "abcdefghij", "fontSize": 10},
        {"type": "TextExpand", "useGradientColor": true, "gradientColor1": [255, 0, 0, 255], "gradientColor2": [0, 255, 0, 255],
         "gradientColor3": [0, 0, 255, 255], "gradientColor4": [9, 9, 9, 128], "useAlign": true, "wordSpace": 2, "lineSpace": 3,
         "useUnderline": true, "ignoreBreakSign": false, "lineHeight": 4, "lineHeightJustify": false, "lineOffset": 1,
         "lineColor": [10, 20, 30, 40], "lineAlignToMiddle": true, "useCustomLineIndexArray": true, "customLineIndexArray": [[7, 2], [10, 12]]}]})");
    auto* e = layout.Get<TextExpand>("");
    ASSERT_NE(e, nullptr);
    // Kept in a variable because both the field table and the mesh check at the end compare with
    // it.
    const Color32 lineColor{10, 20, 30, 40};
    // The four corner colours all differ, so a mix-up between them would show. The ranges must be
    // stored as authored: {7, 2} keeps its reversed order here, whatever drawing makes of it.
    const FieldCase cases[] = {
        {"useGradientColor", [&] { return e->useGradientColor; }},
        {"gradientColor1", [&] { return e->gradientColor1 == Color32{255, 0, 0, 255}; }},
        {"gradientColor2", [&] { return e->gradientColor2 == Color32{0, 255, 0, 255}; }},
        {"gradientColor3", [&] { return e->gradientColor3 == Color32{0, 0, 255, 255}; }},
        {"gradientColor4", [&] { return e->gradientColor4 == Color32{9, 9, 9, 128}; }},
        {"useAlign", [&] { return e->useAlign; }},
        {"wordSpace", [&] { return e->wordSpace == 2; }},
        {"lineSpace", [&] { return e->lineSpace == 3; }},
        {"useUnderline", [&] { return e->useUnderline; }},
        {"ignoreBreakSign", [&] { return !e->ignoreBreakSign; }},
        {"lineHeight", [&] { return e->lineHeight() == 4; }},
        {"lineHeightJustify", [&] { return !e->lineHeightJustify; }},
        {"lineOffset", [&] { return e->lineOffset == 1; }},
        {"lineColor", [&] { return e->lineColor == lineColor; }},
        {"lineAlignToMiddle", [&] { return e->lineAlignToMiddle; }},
        {"useCustomLineIndexArray", [&] { return e->useCustomLineIndexArray; }},
        {"customLineIndexArray", [&] { return e->customLineIndexArray == std::vector<std::pair<int, int>>{{7, 2}, {10, 12}}; }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.reached()) << c.field;

    // In the mesh: ten glyphs in the corner colours, then one line (the range past the text draws
    // nothing) in the line colour.
    auto* text = layout.Get<Text>("");
    // The mesh is read only after this rebuild, so it reflects the loaded settings.
    text->Rebuild();
    const auto& vertices = text->mesh().vertices();
    // A quad of two triangles takes six vertices, so ten glyphs give 60 and the line adds 6, which
    // makes 66. The reversed range 7 to 2 supplies that line. This is an ASSERT because the checks
    // below index into the list.
    ASSERT_EQ(vertices.size(), 10u * 6 + 6);
    EXPECT_EQ(vertices[0].color, (Color32{255, 0, 0, 255}));
    // Index 60 is the first vertex after the glyphs, so this also fixes the order: the line's
    // vertices come after the text's.
    EXPECT_EQ(vertices[10 * 6].color, lineColor);
}

TEST(TextExpandLayout, MalformedFieldsAreRefused) {
    struct Case {
        const char* name;
        const char* fields;
    };
    // The rows cover a channel's range, a colour's length, a pair's length and the type of its
    // entries. The value 256 is the first above the limit, and the colour with three channels
    // lacks its alpha.
    const Case cases[] = {
        {"a channel above 255", R"("lineColor": [256, 0, 0, 255])"},
        {"three channels", R"("gradientColor1": [1, 2, 3])"},
        {"a range of one index", R"("customLineIndexArray": [[1]])"},
        {"a range of text", R"("customLineIndexArray": [["a", "b"]])"},
    };
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    for (const auto& c : cases) {
        // The row's name is added to any failure message, since the EXPECT line is the same for
        // all rows.
        SCOPED_TRACE(c.name);
        EXPECT_THROW((void)TemplateReader::Parse(std::string(R"({"name": "L", "components": [{"type": "Text"}, {"type": "TextExpand", )") + c.fields + "}]}"),
                     TemplateException);
    }
}
