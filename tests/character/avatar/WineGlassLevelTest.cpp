// Which mesh names of a wine glass are fill levels: an optional sign and at least one digit,
// within 32 bits.
#include "character/avatar/AvatarPartTypes.h"

#include <gtest/gtest.h>

TEST(WineGlassParts, FillLevelNamesAreSignedDecimalIntegers) {
    struct Case { const char* name; bool level; int32_t value; };
    const Case cases[] = {
        {"1", true, 1},          {"+3", true, 3},          {"-2", true, -2},          {"007", true, 7},
        {"", false, 0},          {"+", false, 0},          {"-", false, 0},           {"1a", false, 0},
        {"Glass", false, 0},     {" 1", false, 0},         {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},            {"2147483648", false, 0},  {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t value = 0;
        EXPECT_EQ(Modules::Character::WineGlassParts::IsInt(c.name, value), c.level);
        if (c.level) {
            EXPECT_EQ(value, c.value);
        }
    }
}
