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
