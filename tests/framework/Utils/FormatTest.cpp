// Composite formatting as the module's log lines and texts use it.
#include "framework/Core/Exceptions.h"
#include "framework/Utils/Format.h"

#include <gtest/gtest.h>

using QuenFramework::FormatException;
using QuenFramework::Utils::Format;

// Checks composite formatting from two sides: a table of finished strings, then inputs that must
// raise FormatException. Format runs while the table is being built, so an exception there ends
// the test before the first row is compared.
TEST(Format, FillsNumberedPlaceholders) {
    struct Case { const char* name; std::string got; const char* want; };
    // 0.125 is exact in binary, so "0.00" meets a true tie and has to go up to 0.13. 2.675 is
    // stored slightly below its decimal value, so F2 reaches 2.68 because the value is first
    // rounded to 15 digits.
    const Case cases[] = {
        {"in order", Format("{0} - [{1}: {2}]/{3}: {4}", "t", "Main", 1, "Info", "m"), "t - [Main: 1]/Info: m"},
        {"repeated and reordered", Format("{1}{0}{1}", "a", "b"), "bab"},
        {"escaped braces", Format("{{{0}}}", 5), "{5}"},
        {"bool", Format("{0} {1}", true, false), "True False"},
        {"zero padded", Format("{0:D5}", 42), "00042"},
        {"negative padded", Format("{0:D5}", -42), "-00042"},
        {"custom decimals", Format("{0:0.000}", 1.5), "1.500"},
        {"custom rounds half away from zero", Format("{0:0.00}", 0.125), "0.13"},
        {"fixed rounds at 15 digits first", Format("{0:F2}", 2.675), "2.68"},
        {"fixed negative to zero", Format("{0:F2}", -0.001), "0.00"},
        {"optional digits", Format("{0:0.##}", 3.10), "3.1"},
        {"grouping", Format("{0:N0}", 1234567), "1,234,567"},
        {"hex", Format("{0:X2}", 10), "0A"},
        {"alignment", Format("[{0,5}|{1,-3}]", "ab", "c"), "[   ab|c  ]"},
        {"double default", Format("{0}", 0.1), "0.1"},
        {"float default", Format("{0}", 0.1f), "0.1"},
        {"large double", Format("{0}", 1e20), "1E+20"},
        {"small double", Format("{0}", 0.000001), "1E-06"},
        {"whole double", Format("{0}", 3.0), "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// In the first four calls the format string is at fault: an index past the single argument, an
// item left open, a lone closing brace, a letter in place of the index. The last pairs an integer
// padding format with a double.
TEST(Format, RejectsMalformedItems) {
    EXPECT_THROW((void)Format("{1}", 0), FormatException);
    EXPECT_THROW((void)Format("{0", 0), FormatException);
    EXPECT_THROW((void)Format("}", 0), FormatException);
    EXPECT_THROW((void)Format("{x}", 0), FormatException);
    EXPECT_THROW((void)Format("{0:D2}", 1.5), FormatException);
}
