// Conversions with defaults, text lists, and the count and size texts of the UI.
#include "engine/Engine.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Utils/ConvertUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using QuenFramework::ArgumentException;
using QuenFramework::LocalizedString;
using QuenFramework::Utils::ConvertUtils;
using QuenFramework::Utils::DateTime;
using QuenFramework::Utils::DateTimeKind;

namespace Sample {
enum class Shape { Circle, Square };
// The argument only selects the overload. The function sits in the enum's own namespace, where
// argument-dependent lookup can find the name table from the type alone.
constexpr auto EnumNames(Shape) { return std::array{std::pair{"Circle", Shape::Circle}, std::pair{"Square", Shape::Square}}; }
} // namespace Sample

TEST(ConvertUtils, ParsesInt32TextsOrGivesTheDefault) {
    struct Case { const char* text; int32_t want; };
    // No accepted text here stands for -1, so a result of -1 can only be the default. Blanks
    // around the number and one sign are allowed, leading zeros stay decimal, and anything left
    // over after the digits refuses the whole text.
    const Case cases[] = {
        {"42", 42}, {" -12 ", -12}, {"+7", 7}, {"\t9\n", 9}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", -1}, {"-2147483649", -1},              // overflow
        {"1.5", -1}, {"1e3", -1}, {"", -1}, {" ", -1}, {"-", -1}, {"x", -1}, {"1 2", -1}, {"--1", -1}, {"0x10", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertUtils::ToInt32(c.text, -1), c.want);
        EXPECT_EQ(ConvertUtils::ToInt32(std::string(c.text), -1), c.want);
    }
    // A null text, a bare nullptr and an empty optional all count as no value and give the
    // default. A filled optional is unwrapped, and its content is parsed like any other text.
    EXPECT_EQ(ConvertUtils::ToInt32(static_cast<const char*>(nullptr), 5), 5);
    EXPECT_EQ(ConvertUtils::ToInt32(nullptr, 5), 5);
    const std::optional<int32_t> none;
    EXPECT_EQ(ConvertUtils::ToInt32(none, 5), 5);
    EXPECT_EQ(ConvertUtils::ToInt32(std::optional<std::string_view>("8"), 5), 8);
}

TEST(ConvertUtils, ConvertsValuesOfOtherTypesByTheStandardRules) {
    // got is 64 bits wide so that one table can hold the results of the signed and unsigned
    // conversions without losing a value.
    struct Case { const char* name; int64_t got; int64_t want; };
    // Reals are rounded first and checked against the range afterwards. So 2147483647.5 rounds to
    // 2147483648 and fails, 2147483647.4 rounds down and fits, and -0.4 becomes 0, which an
    // unsigned type can hold. The literal 9223372036854775807.0 has no exact double and is really
    // 2^63, one past the int64 limit.
    const Case cases[] = {
        {"real rounds half to even down", ConvertUtils::ToInt32(2.5, -1), 2},
        {"real rounds half to even up", ConvertUtils::ToInt32(3.5, -1), 4},
        {"negative real", ConvertUtils::ToInt32(-2.5f, -1), -2},
        {"real overflow", ConvertUtils::ToInt32(2147483647.5, -1), -1},
        {"real at the edge", ConvertUtils::ToInt32(2147483647.4, -1), 2147483647},
        {"NaN", ConvertUtils::ToInt32(std::nan(""), -1), -1},
        {"infinity", ConvertUtils::ToInt64(std::numeric_limits<double>::infinity(), -1), -1},
        {"int64 limit from real", ConvertUtils::ToInt64(9223372036854775807.0, -1), -1},
        {"bool", ConvertUtils::ToInt32(true, -1), 1},
        {"integer in range", ConvertUtils::ToInt16(int64_t{-32768}, 1), -32768},
        {"integer overflow", ConvertUtils::ToInt16(40000, 1), 1},
        {"negative to unsigned", ConvertUtils::ToUInt32(-1, 9u), 9},
        {"unsigned real -0.4", ConvertUtils::ToUInt32(-0.4, 9u), 0},
        {"enum value", ConvertUtils::ToInt32(Sample::Shape::Square, -1), 1},
        {"unconvertible", ConvertUtils::ToInt32(std::vector<int>{1}, -1), -1},
        {"date to number", ConvertUtils::ToInt32(DateTime(2020, 1, 1), -1), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(ConvertUtils, ParsesEveryIntegerWidthWithinItsRange) {
    // Each width is tried at its limit and one step beyond. The default 1 is never the right
    // reading of the text, so a 1 shows that the text was refused and not wrapped or clamped.
    EXPECT_EQ(ConvertUtils::ToByte("255", 1), 255);
    EXPECT_EQ(ConvertUtils::ToByte("256", 1), 1);
    EXPECT_EQ(ConvertUtils::ToByte("-1", 1), 1);
    EXPECT_EQ(ConvertUtils::ToInt16("-32768", 1), -32768);
    EXPECT_EQ(ConvertUtils::ToInt16("32768", 1), 1);
    EXPECT_EQ(ConvertUtils::ToUInt16("65535", 1), 65535);
    // A minus sign in itself doesn't refuse an unsigned text. What counts is the value, and minus
    // zero is in range, unlike the "-1" tried for a byte above.
    EXPECT_EQ(ConvertUtils::ToUInt16("-0", 1), 0);
    EXPECT_EQ(ConvertUtils::ToUInt32("4294967295", 1u), 4294967295u);
    EXPECT_EQ(ConvertUtils::ToUInt32("4294967296", 1u), 1u);
    // The same digits pass here and fail on the next line: the negative range reaches one further
    // than the positive one.
    EXPECT_EQ(ConvertUtils::ToInt64("-9223372036854775808", 1), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ConvertUtils::ToInt64("9223372036854775808", 1), 1);
    EXPECT_EQ(ConvertUtils::ToUInt64("18446744073709551615", 1u), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(ConvertUtils::ToUInt64("18446744073709551616", 1u), 1u);
}

TEST(ConvertUtils, ParsesRealTexts) {
    struct Case { const char* text; double want; };
    // Digits may be missing on one side of the point but not on both, and an exponent needs digits
    // of its own. Hex and "inf" are refused although the C function strtod takes them, and a comma
    // is not a decimal point.
    const Case cases[] = {
        {"1.5", 1.5}, {" -2.25e2 ", -225}, {"+.5", 0.5}, {"5.", 5}, {"1E-2", 0.01}, {"0", 0},
        {"1e-400", 0},          // too small reads as zero
        {"1e400", -7},          // overflow gives the default
        {"1,5", -7}, {"", -7}, {".", -7}, {"e5", -7}, {"1e", -7}, {"0x1p3", -7}, {"inf", -7}, {"1.2.3", -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ConvertUtils::ToDouble(c.text, -7), c.want);
    }
    EXPECT_FLOAT_EQ(ConvertUtils::ToSingle("0.1", 0), 0.1f);
    // 1e39 is an ordinary double, so the range has to be judged for single precision, whose
    // largest value is about 3.4e38. Too small is treated differently: 1e-50 becomes 0 and not the
    // default.
    EXPECT_FLOAT_EQ(ConvertUtils::ToSingle("1e39", -7), -7);    // beyond single range
    EXPECT_FLOAT_EQ(ConvertUtils::ToSingle("1e-50", -7), 0);
    // The words "-Infinity" and "NaN" are read as such, so a caller can receive a value that is
    // not finite even though numeric overflow gives the default. NaN equals nothing, itself
    // included, hence isnan in place of a comparison.
    EXPECT_TRUE(std::isinf(ConvertUtils::ToSingle("-Infinity", 0)));
    EXPECT_TRUE(std::isnan(ConvertUtils::ToDouble("NaN", 0)));
}

TEST(ConvertUtils, ParsesDateTexts) {
    const DateTime fallback(2000, 1, 1);
    struct Case { const char* text; DateTime want; };
    // Either dashes or slashes separate the date, with T or a blank before an optional time. The
    // fraction .25 means 250 milliseconds. February 29 passes in 2024 and fails in 2023, and hour
    // 24 is refused instead of rolling over to the next day.
    const Case cases[] = {
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"2024/3/5 07:08", DateTime(2024, 3, 5, 7, 8)},
        {" 2024-03-05T07:08:09.25 ", DateTime(2024, 3, 5, 7, 8, 9, 250)},
        {"2023-02-29", fallback}, {"2024-13-01", fallback}, {"2024-01-01 24:00", fallback},
        {"2024-01-01x", fallback}, {"yesterday", fallback}, {"", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the ticks are compared, so this says nothing about the Kind of the parsed date.
        EXPECT_EQ(ConvertUtils::ToDateTime(c.text, fallback).Ticks(), c.want.Ticks());
    }
    EXPECT_EQ(ConvertUtils::ToDateTime(42, fallback).Ticks(), fallback.Ticks());
}

TEST(ConvertUtils, ParsesEnumerationNamesExactly) {
    EXPECT_EQ(ConvertUtils::ToEnum<Sample::Shape>("Square"), Sample::Shape::Square);
    // Caught by hand because the message is checked too, and it has to quote the refused text.
    // Unlike the number conversions, ToEnum takes no default and throws.
    try {
        (void)ConvertUtils::ToEnum<Sample::Shape>("square");
        FAIL() << "lower case name accepted";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Requested value 'square' was not found.");
    }
    EXPECT_THROW((void)ConvertUtils::ToEnum<Sample::Shape>(""), ArgumentException);
}

TEST(ConvertUtils, SplitsTextsIntoNumberLists) {
    // An empty text gives no list at all, not an empty one, so callers must test the optional
    // before using it.
    EXPECT_EQ(ConvertUtils::StringToIntList("", ','), std::nullopt);
    // An empty or unreadable part becomes 0 and isn't skipped, so every later number keeps its
    // position. A lone comma therefore gives two zeros.
    EXPECT_EQ(ConvertUtils::StringToIntList("1,,x,4", ','), (std::vector<int32_t>{1, 0, 0, 4}));
    EXPECT_EQ(ConvertUtils::StringToIntList(",", ','), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(ConvertUtils::StringToIntList("-3;5", ';'), (std::vector<int32_t>{-3, 5}));
    EXPECT_EQ(ConvertUtils::StringToUintList("", ','), std::nullopt);
    // -1 is out of range for an unsigned entry and becomes 0 like other bad parts. It does not
    // wrap round to 4294967295.
    EXPECT_EQ(ConvertUtils::StringToUintList("7|-1|4294967295", '|'), (std::vector<uint32_t>{7, 0, 4294967295u}));
}

TEST(ConvertUtils, ReadsVectorsFromSeparatedTexts) {
    struct Case { const char* text; char separator; TesselEngine::Vector3 want; };
    // Each part is read by itself, and a missing or bad one leaves its component at 0 without
    // spoiling the others: " 2 |x|4" gives 2, 0, 4.
    const Case cases[] = {
        {"1.5,0,-2", ',', {1.5f, 0, -2}},
        {"3", ',', {3, 0, 0}},
        {"1;2", ',', {0, 0, 0}},       // one part, and not a number
        {",,7,9", ',', {0, 0, 7}},     // empty parts are kept; a fourth part is ignored
        {" 2 |x|4", '|', {2, 0, 4}},
        {"", ',', {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertUtils::StringToV3(c.text, c.separator), c.want);
        // The two-component reader must agree with x and y of the longer one, so a third part is
        // ignored here and not treated as an error.
        EXPECT_EQ(ConvertUtils::StringToV2(c.text, c.separator), (TesselEngine::Vector2{c.want.x, c.want.y}));
    }
}

TEST(ConvertUtils, WritesSizesInTheLargestFittingUnit) {
    struct Case { int64_t bytes; const char* want; };
    // The unit is chosen from the byte count before rounding, so 1048575 stays in KB and shows as
    // 1024KB. KB has no decimals, MB and GB have at most one, and halves go to the even digit: 2.5
    // gives 2KB, 1.25 gives 1.2MB. Negative sizes stay in bytes.
    const Case cases[] = {
        {0, "0B"}, {1023, "1023B"}, {-5, "-5B"}, {-2048, "-2048B"},
        {1024, "1KB"}, {1536, "2KB"}, {2560, "2KB"}, {1048575, "1024KB"},
        {1048576, "1MB"}, {1310720, "1.2MB"}, {3 * 1048576, "3MB"}, {1572864, "1.5MB"},
        {1073741824, "1GB"}, {5368709120, "5GB"}, {1181116006, "1.1GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ConvertUtils::DiskSpace(c.bytes), c.want);
    }
}

TEST(ConvertUtils, ShortensCountsWithoutEverOverstatingThem) {
    TesselEngine::Engine engine;
    // The unit words come from the localized texts, which must be loaded before Get is called and
    // before any count is shortened.
    LocalizedString::Init();
    const std::string myriad = LocalizedString::Get("myriad");
    const std::string hundredMillion = LocalizedString::Get("hundred_million");
    // With empty unit words the expected texts would be bare numbers, and the cases could pass
    // without showing that a unit is written.
    ASSERT_FALSE(myriad.empty());
    ASSERT_FALSE(hundredMillion.empty());

    struct Case { int64_t count; std::string want; };
    // Counts below 10000, negative ones included, are written out in full. Larger ones are divided
    // by 10000, or by 100000000 from there on, and cut after one decimal, not rounded: 19999 is
    // 1.9999 and shows as 1.9. A zero decimal is dropped, so 100000 shows as 10.
    const Case cases[] = {
        {0, "0"}, {-20000, "-20000"}, {9999, "9999"},
        {10000, "1" + myriad}, {12345, "1.2" + myriad}, {15999, "1.5" + myriad}, {19999, "1.9" + myriad},
        {99999, "9.9" + myriad}, {100000, "10" + myriad},
        // Single precision would turn this into 10000 myriads (one hundred million).
        {99999999, "9999.9" + myriad},
        {100000000, "1" + hundredMillion}, {123456789, "1.2" + hundredMillion},
        {199999999, "1.9" + hundredMillion}, {999999999999, "9999.9" + hundredMillion},
        {std::numeric_limits<int64_t>::max(), "92233720368.5" + hundredMillion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ConvertUtils::ChineseUnit(c.count), c.want);
    }
}
