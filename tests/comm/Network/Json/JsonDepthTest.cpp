// How deep host JSON may nest: the one-pass check that runs before any tree is built, and what
// the record decoder says of a text past the limit.
#include "comm/Network/Json/JsonDepth.h"
#include "comm/Network/Json/HostJson.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuenFramework::Network::Json;

namespace {

std::string Arrays(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

} // namespace

TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings) {
    struct Case { const char* name; std::string text; int limit; bool within; };
    const Case cases[] = {
        {"flat object", R"({"a":1,"b":"x"})", 1, true},
        {"at the limit", Arrays(128), 128, true},
        {"one past the limit", Arrays(129), 128, false},
        {"objects and arrays mixed", R"({"a":[{"b":[1]}]})", 3, false},
        {"brackets inside a string", R"({"a":"[[[[{{{{"})", 1, true},
        {"an escaped quote keeps the string open", R"({"a":"\"[[[["})", 1, true},
        {"an escaped backslash ends before the quote", R"({"a":"\\",[[1]]})", 2, false},
        {"siblings do not add up", "[[1],[2],[3],[4]]", 2, true},
        {"stray closers do not go below zero", "]]]][[1]]", 2, true},
        {"not JSON at all", "plain text", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NestsAtMost(c.text, c.limit), c.within);
    }
}

// Far beyond the limit costs one pass and no memory: the decoder refuses it with the limit's text.
TEST(JsonDepth, TheRecordDecoderRefusesATextPastTheLimitByName) {
    const auto result = ParseHostJson("{\"a\":" + Arrays(1'000'000) + "}");
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(ParseHostJson("{\"a\":" + Arrays(127) + "}").has_value());
    EXPECT_EQ(TooDeepText(), "JSON text nests deeper than 128 levels");
}
