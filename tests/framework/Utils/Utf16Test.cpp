// UTF-16 lengths and conversions of UTF-8 text, malformed input included.
#include "framework/Utils/Utf16.h"

#include <gtest/gtest.h>

#include <string>

using QuenFramework::Utils::Utf16;

// Checks how UTF-8 maps to UTF-16 units and back, broken input included. Length and FromUtf8 run
// on the same rows, so the count and the size of the actual conversion must agree.
TEST(Utf16, CountsCodeUnitsOfUtf8Text) {
    struct Case { const char* name; std::string text; size_t units; };
    // A broken piece that could still have become a character counts once, so E4 B8 gives 1. Bytes
    // that can never form one count singly: C0 AF gives 2 and ED A0 80 gives 3. The nul row passes
    // its length because a plain literal would end at the nul.
    const Case cases[] = {
        {"empty", "", 0},
        {"ascii", "hello", 5},
        {"two-byte", "\xC3\xA9t\xC3\xA9", 3},
        {"CJK", "\xE4\xB8\xAD\xE6\x96\x87", 2},
        {"emoji is a surrogate pair", "\xF0\x9F\x98\x80", 2},
        {"mixed", "a\xE4\xB8\xAD\xF0\x9F\x98\x80!", 5},
        {"lone continuation", "\x80", 1},
        {"cut sequence", "\xE4\xB8", 1},
        {"cut sequence then ascii", "\xE4\xB8x", 2},
        {"overlong", "\xC0\xAF", 2},
        {"encoded surrogate", "\xED\xA0\x80", 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4},
        {"nul inside", std::string("a\0b", 3), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16::Length(c.text), c.units);
        EXPECT_EQ(Utf16::FromUtf8(c.text).size(), c.units);
    }
}

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsMalformed) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf16::FromUtf8(text), (std::u16string{u'a', u'\u00E9', u'\u4E2D', char16_t(0xD83D), char16_t(0xDE00)}));
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8("x\xE4\xB8y")), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{char16_t(0xD83D)}), "\xEF\xBF\xBD");
    // A second half with no first half before it is replaced on its own, and the letter after it
    // is kept.
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{char16_t(0xDE00), u'a'}), "\xEF\xBF\xBD" "a");
    // The first half of a pair cut from its second: a cut at a UTF-16 length does not
    // produce malformed UTF-8.
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8("\xF0\x9F\x98\x80").substr(0, 1)), "\xEF\xBF\xBD");
}
