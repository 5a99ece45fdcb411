// Text layout with the deterministic metric: wrapping, truncation, line breaks, UTF-16 counts.
#include "engine/UI/TextGenerator.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

TEST(TextGenerator, CountsTheVisibleCharactersOfTheLinesThatFit) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 box;
        HorizontalWrapMode wrap;
        VerticalWrapMode vertical;
        int visible;
        int lines;
    };
    // Font 20: 10 px a character, 24 px a line.
    const Case cases[] = {
        {"fits on one line", "abc", {100, 24}, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 3, 1},
        {"wraps, second line cut", "abcdefghijkl", {100, 24}, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 10, 1},
        {"wraps, both lines shown", "abcdefghijkl", {100, 48}, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 12, 2},
        {"no wrapping: one long line", "abcdefghijkl", {100, 24}, HorizontalWrapMode::Overflow, VerticalWrapMode::Truncate, 12, 1},
        {"line breaks count with their line", "ab\ncd\nef", {100, 48}, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 6, 2},
        {"vertical overflow shows everything", "ab\ncd\nef", {100, 24}, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 8, 3},
        {"too low for a line", "abc", {100, 20}, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 0, 0},
        {"a supplementary character counts 2 units", "a\xF0\x9F\x98\x80" "b", {100, 24}, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextGenerationSettings settings;
        settings.generationExtents = c.box;
        settings.fontSize = 20;
        settings.horizontalOverflow = c.wrap;
        settings.verticalOverflow = c.vertical;
        TextGenerator generator;
        ASSERT_TRUE(generator.Populate(c.text, settings));
        EXPECT_EQ(generator.characterCountVisible(), c.visible);
        EXPECT_EQ(generator.lineCount(), c.lines);
    }
}

TEST(TextGenerator, PreferredHeightIsInPixelsAndIgnoresTruncation) {
    TextGenerationSettings settings;
    settings.generationExtents = {50, 10};
    settings.fontSize = 20;
    settings.lineSpacing = 1.5f;
    settings.scaleFactor = 2;
    TextGenerator generator;
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight("A", settings), 1.2f * 20 * 1.5f * 2);
    // 100 px wide at 20 px a character: 5 a line, so 12 characters take 3 lines.
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight("abcdefghijkl", settings), 3 * 1.2f * 20 * 1.5f * 2);
    settings.fontSize = 0;
    EXPECT_FALSE(generator.Populate("A", settings));
}

namespace {

TextGenerationSettings RichSettings(Vector2 box) {
    TextGenerationSettings settings;
    settings.generationExtents = box;
    settings.fontSize = 20;
    settings.richText = true;
    settings.pivot = {0, 1};  // vertex origin at the box's top left
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    return settings;
}

} // namespace

// The record the inline pictures rely on: glyph quads first, then each placeholder's four
// vertices in text order with the fourth at the placeholder's lower-left corner.
TEST(TextGenerator, PlaceholdersComeAfterAllGlyphsWithTheirLowerLeftLast) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate("a<quad size=10 width=2 />b<quad size=20 />", RichSettings({200, 100})));
    ASSERT_EQ(generator.quadCount(), 2);
    const auto& v = generator.verts();
    ASSERT_EQ(v.size(), 4u * 4);
    // Font 20: a line is 24 high with its baseline 20 below the top; 'a' is 10 wide, the first
    // quad 20 x 10, then 'b', then a 20 x 20 quad.
    struct Corner { size_t index; float x; float y; };
    const Corner corners[] = {
        {0, 0, 0}, {3, 0, -24},          // 'a': top left, bottom left
        {4, 30, 0}, {7, 30, -24},        // 'b' after 'a' and the first quad
        {8, 10, -10}, {9, 30, -10},      // first quad: top left, top right
        {10, 30, -20}, {11, 10, -20},    // bottom right, bottom left (on the baseline)
        {15, 40, -20},                   // second quad's lower left
    };
    for (const auto& c : corners) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(v[c.index].position.x, c.x);
        EXPECT_FLOAT_EQ(v[c.index].position.y, c.y);
    }
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("a<quad size=10 width=2 />b<quad size=20 />", RichSettings({})), 60);
}

TEST(TextGenerator, ColourAndSizeTagsTakeNoRoomAndStyleTheirGlyphs) {
    TextGenerator generator;
    const char* text = "a<color=#FF0000>b<size=40>c</size></color>d";
    ASSERT_TRUE(generator.Populate(text, RichSettings({200, 100})));
    const auto& v = generator.verts();
    ASSERT_EQ(v.size(), 4u * 4);
    EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(v[4].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(v[12].color, (Color32{255, 255, 255, 255}));
    // 'c' is twice as wide; the line grows to the larger size.
    EXPECT_FLOAT_EQ(v[9].position.x - v[8].position.x, 20);
    ASSERT_EQ(generator.lines().size(), 1u);
    EXPECT_FLOAT_EQ(generator.lines()[0].height, 48);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth(text, RichSettings({})), 50);
    // Every UTF-16 unit has a record; the tags' units have no width.
    EXPECT_EQ(generator.characters().size(), std::string_view(text).size());
    EXPECT_FLOAT_EQ(generator.characters()[1].charWidth, 0);
    // Without rich text the tags are plain characters.
    TextGenerationSettings plain = RichSettings({});
    plain.richText = false;
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth(text, plain), 10.0f * static_cast<float>(std::string_view(text).size()));
}

TEST(TextGenerator, MalformedTagsAreText) {
    const char* texts[] = {"<quad", "<quad size=x />", "<color=#12>a", "<size=>a", "</color>", "<quad size=-3 />", "<b>"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TextGenerator generator;
        ASSERT_TRUE(generator.Populate(text, RichSettings({500, 100})));
        EXPECT_EQ(generator.quadCount(), 0);
        EXPECT_FLOAT_EQ(generator.GetPreferredWidth(text, RichSettings({})), 10.0f * static_cast<float>(std::string_view(text).size()));
    }
}

TEST(TextGenerator, WrapsByWidthAndRecordsLines) {
    TextGenerationSettings settings = RichSettings({50, 100});
    settings.horizontalOverflow = HorizontalWrapMode::Wrap;
    TextGenerator generator;
    // 10 px glyphs, a 30 px quad: "ab" + quad is 50 and fits, "c" goes to the next line.
    ASSERT_TRUE(generator.Populate("ab<quad size=10 width=3 />c", settings));
    ASSERT_EQ(generator.lines().size(), 2u);
    EXPECT_EQ(generator.lines()[1].startCharIdx, static_cast<int>(std::string_view("ab<quad size=10 width=3 />").size()));
    EXPECT_FLOAT_EQ(generator.lines()[1].topY, -24);
    EXPECT_EQ(generator.characterCountVisible(), static_cast<int>(std::string_view("ab<quad size=10 width=3 />c").size()));
}

// Tag names are read whatever their case, as texts written for the platform use them.
TEST(TextGenerator, TagNamesIgnoreCase) {
    const char* texts[] = {"a<Color=orange>b</Color>", "a<COLOR=orange>b</color>"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TextGenerator generator;
        ASSERT_TRUE(generator.Populate(text, RichSettings({200, 100})));
        ASSERT_EQ(generator.verts().size(), 2u * 4);
        EXPECT_EQ(generator.verts()[4].color, (Color32{255, 165, 0, 255}));
        EXPECT_FLOAT_EQ(generator.GetPreferredWidth(text, RichSettings({})), 20);
    }
}
