// Colours to six-digit hex texts and HTML colour texts back to colours, magenta for bad text.
#include "framework/Utils/ColorMutualToHex.h"

#include <gtest/gtest.h>

using QuenFramework::Utils::ColorMutualToHex;
using TesselEngine::Color;

TEST(ColorMutualToHex, WritesRedGreenBlueInUpperCaseAndIgnoresAlpha) {
    struct Case { Color color; const char* want; };
    // A component is scaled by 255 and rounded: 0.5 gives 127.5, which becomes 128 or 80 in hex,
    // and 0.2 gives 51 or 33.
    const Case cases[] = {
        {{1, 0.5f, 0, 0.2f}, "FF8000"},
        {{0, 0, 0, 1}, "000000"},
        {{0.2f, 0.62352943f, 1, 1}, "339FFF"},
        {{2, -1, 1, 1}, "FF00FF"},  // out-of-range components are clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(ColorMutualToHex::ColorToHex(c.color), c.want);
    }
}

TEST(ColorMutualToHex, ReadsHtmlColoursAndGivesMagentaForAnythingElse) {
    struct Case { const char* text; Color want; };
    // Magenta is also a valid colour, so a caller can't tell bad text from "#FF00FF".
    const Color magenta{1, 0, 1, 1};
    // The leading # is required, followed by 3, 4, 6 or 8 digits. In the short forms each digit is
    // doubled, so "#F80" reads as FF, 88, 00. "#FF80" is a short form too: its last digit is the
    // alpha, here 0.
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"#ff800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"#F80", {1, 136 / 255.0f, 0, 1}},
        {"#F808", {1, 136 / 255.0f, 0, 136 / 255.0f}},
        {"FF8000", magenta},
        {"#FF80", {1, 1, 136 / 255.0f, 0}},
        {"#FF800", magenta},
        {"#GG8000", magenta},
        {"", magenta},
        {"#", magenta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Color got = ColorMutualToHex::HexToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.want.r);
        EXPECT_FLOAT_EQ(got.g, c.want.g);
        EXPECT_FLOAT_EQ(got.b, c.want.b);
        EXPECT_FLOAT_EQ(got.a, c.want.a);
    }
    // ColorToHex writes no #, so its result needs one put in front before HexToColor accepts it.
    EXPECT_EQ(ColorMutualToHex::ColorToHex(ColorMutualToHex::HexToColor("#339FFF")), "339FFF");
}
