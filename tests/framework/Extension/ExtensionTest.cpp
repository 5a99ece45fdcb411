// Text-to-number conversions and byte-to-text conversions of the configuration readers and digests.
#include "framework/Extension/ByteExtension.h"
#include "framework/Extension/StringExtension.h"

#include "framework/Core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using QuenFramework::ArgumentOutOfRangeException;
using QuenFramework::FormatException;
using QuenFramework::OverflowException;
using QuenFramework::Extension::ByteExtension;
using QuenFramework::Extension::StringExtension;

namespace {

enum class Outcome { Value, Format, Overflow };

// Every conversion, its result as text so that one table serves all types.
using Convert = std::function<std::string(StringExtension::Text)>;

template <typename T>
Convert Integer(T (*convert)(StringExtension::Text)) {
    return [convert](StringExtension::Text text) { return std::to_string(convert(text)); };
}

template <typename T>
Convert Floating(T (*convert)(StringExtension::Text)) {
    return [convert](StringExtension::Text text) {
        const T value = convert(text);
        if (value == 0) return std::string(std::signbit(value) ? "-0" : "0");
        char out[64];
        std::snprintf(out, sizeof out, "%.9g", static_cast<double>(value));
        return std::string(out);
    };
}

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> bytes;
    for (const int v : values) bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

} // namespace

TEST(StringExtension, ParsesDecimalNumbersOfEachType) {
    struct Case { const char* type; Convert convert; StringExtension::Text text; Outcome outcome; const char* value; };
    const auto toByte = Integer(&StringExtension::ToByte);
    const auto toInt16 = Integer(&StringExtension::ToInt16);
    const auto toUInt16 = Integer(&StringExtension::ToUInt16);
    const auto toInt32 = Integer(&StringExtension::ToInt32);
    const auto toUInt32 = Integer(&StringExtension::ToUInt32);
    const auto toInt64 = Integer(&StringExtension::ToInt64);
    const auto toUInt64 = Integer(&StringExtension::ToUInt64);
    const auto toSingle = Floating(&StringExtension::ToSingle);
    const auto toDouble = Floating(&StringExtension::ToDouble);
    const Case cases[] = {
        {"Int32", toInt32, "12", Outcome::Value, "12"},
        {"Int32", toInt32, "-3", Outcome::Value, "-3"},
        {"Int32", toInt32, " \t+7\r\n", Outcome::Value, "7"},
        {"Int32", toInt32, "007", Outcome::Value, "7"},
        {"Int32", toInt32, std::nullopt, Outcome::Value, "0"},
        {"Int32", toInt32, "2147483647", Outcome::Value, "2147483647"},
        {"Int32", toInt32, "-2147483648", Outcome::Value, "-2147483648"},
        {"Int32", toInt32, "2147483648", Outcome::Overflow, ""},
        {"Int32", toInt32, "-2147483649", Outcome::Overflow, ""},
        {"Int32", toInt32, "99999999999999999999999", Outcome::Overflow, ""},
        {"Int32", toInt32, "", Outcome::Format, ""},
        {"Int32", toInt32, "   ", Outcome::Format, ""},
        {"Int32", toInt32, "-", Outcome::Format, ""},
        {"Int32", toInt32, "1.5", Outcome::Format, ""},
        {"Int32", toInt32, "1 2", Outcome::Format, ""},
        {"Int32", toInt32, "0x10", Outcome::Format, ""},
        {"Int32", toInt32, "+-1", Outcome::Format, ""},
        {"Int32", toInt32, "99999999999999999999x", Outcome::Format, ""},
        {"Byte", toByte, "255", Outcome::Value, "255"},
        {"Byte", toByte, "256", Outcome::Overflow, ""},
        {"Byte", toByte, "-1", Outcome::Overflow, ""},
        {"Byte", toByte, "-0", Outcome::Value, "0"},
        {"Int16", toInt16, "-32768", Outcome::Value, "-32768"},
        {"Int16", toInt16, "32768", Outcome::Overflow, ""},
        {"UInt16", toUInt16, "65535", Outcome::Value, "65535"},
        {"UInt16", toUInt16, "65536", Outcome::Overflow, ""},
        {"UInt32", toUInt32, "4294967295", Outcome::Value, "4294967295"},
        {"UInt32", toUInt32, "-1", Outcome::Overflow, ""},
        {"Int64", toInt64, "-9223372036854775808", Outcome::Value, "-9223372036854775808"},
        {"Int64", toInt64, "9223372036854775808", Outcome::Overflow, ""},
        {"UInt64", toUInt64, "18446744073709551615", Outcome::Value, "18446744073709551615"},
        {"UInt64", toUInt64, "18446744073709551616", Outcome::Overflow, ""},
        {"UInt64", toUInt64, std::nullopt, Outcome::Value, "0"},
        {"Double", toDouble, "0.25", Outcome::Value, "0.25"},
        {"Double", toDouble, " -3 ", Outcome::Value, "-3"},
        {"Double", toDouble, "+.5", Outcome::Value, "0.5"},
        {"Double", toDouble, "5.", Outcome::Value, "5"},
        {"Double", toDouble, "1.5e3", Outcome::Value, "1500"},
        {"Double", toDouble, "2E-2", Outcome::Value, "0.02"},
        {"Double", toDouble, std::nullopt, Outcome::Value, "0"},
        {"Double", toDouble, "1e400", Outcome::Overflow, ""},
        {"Double", toDouble, "-1e400", Outcome::Overflow, ""},
        {"Double", toDouble, "1e-400", Outcome::Value, "0"},
        {"Double", toDouble, "0.0000000000000000000001e-400", Outcome::Value, "0"},
        {"Double", toDouble, "", Outcome::Format, ""},
        {"Double", toDouble, ".", Outcome::Format, ""},
        {"Double", toDouble, "1e", Outcome::Format, ""},
        {"Double", toDouble, "1,5", Outcome::Format, ""},
        {"Double", toDouble, "NaN", Outcome::Format, ""},
        {"Double", toDouble, "inf", Outcome::Format, ""},
        {"Double", toDouble, "0x1p3", Outcome::Format, ""},
        {"Single", toSingle, "0.25", Outcome::Value, "0.25"},
        {"Single", toSingle, "-1.5", Outcome::Value, "-1.5"},
        {"Single", toSingle, "3.4e38", Outcome::Value, "3.39999995e+38"},
        {"Single", toSingle, "3.5e38", Outcome::Overflow, ""},
        {"Single", toSingle, "1e-50", Outcome::Value, "0"},
        {"Single", toSingle, "abc", Outcome::Format, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " of \"" + (c.text ? std::string(*c.text) : "<absent>") + "\"");
        switch (c.outcome) {
        case Outcome::Value: EXPECT_EQ(c.convert(c.text), c.value); break;
        case Outcome::Format: EXPECT_THROW((void)c.convert(c.text), FormatException); break;
        case Outcome::Overflow: EXPECT_THROW((void)c.convert(c.text), OverflowException); break;
        }
    }
}

TEST(ByteExtension, WritesHexadecimalText) {
    struct Case { const char* name; std::string got; const char* want; };
    const auto digest = Bytes({0x0A, 0xFF});
    const Case cases[] = {
        {"one byte", ByteExtension::ToHex(static_cast<uint8_t>(10)), "0A"},
        {"one small byte", ByteExtension::ToHex(static_cast<uint8_t>(0)), "00"},
        {"bytes", ByteExtension::ToHex(digest), "0AFF"},
        {"lower-case format", ByteExtension::ToHex(digest, "x2"), "0aff"},
        {"upper-case format", ByteExtension::ToHex(digest, "X2"), "0AFF"},
        {"decimal format", ByteExtension::ToHex(digest, "D3"), "010255"},
        {"no bytes", ByteExtension::ToHex(std::vector<uint8_t>{}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(ByteExtension, DecodesUtf8ReplacingIllFormedPieces) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case { const char* name; std::vector<uint8_t> bytes; std::string want; };
    const Case cases[] = {
        {"ascii", Bytes({'h', 'i'}), "hi"},
        {"two, three and four bytes", Bytes({0xC3, 0xA9, 0xE4, 0xB8, 0xAD, 0xF0, 0x9F, 0x98, 0x80}), "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"},
        {"lone continuation", Bytes({'a', 0x80, 'b'}), "a" + r + "b"},
        {"truncated at the end", Bytes({'a', 0xE4, 0xB8}), "a" + r},
        {"truncated before ascii", Bytes({0xE4, 0xB8, 'b'}), r + "b"},
        {"overlong", Bytes({0xC0, 0xAF}), r + r},
        {"overlong three-byte form", Bytes({0xE0, 0x80, 0xAF}), r + r + r},
        {"surrogate", Bytes({0xED, 0xA0, 0x80}), r + r + r},
        {"above U+10FFFF", Bytes({0xF4, 0x90, 0x80, 0x80}), r + r + r + r},
        {"invalid lead", Bytes({0xFF, 'x'}), r + "x"},
        {"nul kept", Bytes({'a', 0, 'b'}), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ByteExtension::ToUTF8String(c.bytes), c.want);
        EXPECT_EQ(ByteExtension::ToDefaultString(c.bytes), c.want);
    }
}

TEST(ByteExtension, DecodesARangeOfTheArray) {
    const auto bytes = Bytes({'x', 0xC3, 0xA9, 'y', 'z'});
    EXPECT_EQ(ByteExtension::ToUTF8String(bytes, 1, 3), "\xC3\xA9y");
    EXPECT_EQ(ByteExtension::ToUTF8String(bytes, 2, 1), "\xEF\xBF\xBD");  // starts inside a sequence
    EXPECT_EQ(ByteExtension::ToDefaultString(bytes, 5, 0), "");

    struct Case { int index, count; const char* param; };
    const Case cases[] = {{-1, 1, "index"}, {0, -1, "count"}, {3, 3, "bytes"}, {6, 0, "bytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        using Decode = std::string (*)(std::span<const uint8_t>, int, int);
        for (const Decode decode : {Decode{&ByteExtension::ToUTF8String}, Decode{&ByteExtension::ToDefaultString}}) {
            try {
                (void)decode(bytes, c.index, c.count);
                ADD_FAILURE() << "no error raised";
            } catch (const ArgumentOutOfRangeException& e) {
                EXPECT_EQ(e.ParamName(), c.param);
            }
        }
    }
}
