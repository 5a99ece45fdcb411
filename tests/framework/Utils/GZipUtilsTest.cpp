// gzip: round trips, the standard member layout, the output cap and broken streams.
#include "framework/Core/Exceptions.h"
#include "framework/Utils/GZipUtils.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using QuenFramework::InvalidDataException;
using QuenFramework::Utils::Encoding;
using QuenFramework::Utils::GZipUtils;

namespace {

using Bytes = std::vector<uint8_t>;

// Exercises GZipUtils on byte buffers in memory. What Compress writes is checked at its header and
// trailer and fed back through Decompress, while hand-built or damaged streams go to Decompress
// directly. The fixed member tests reading without relying on Compress, and zlib's crc32
// recomputes the checksum from the input. Damage and output above the cap are both expected as
// InvalidDataException.
Bytes Of(const std::string& text) { return {text.begin(), text.end()}; }

// mt19937 gives a fixed sequence for a given seed, so the bytes are the same on each run. Such
// noise hardly compresses, which keeps the packed form about as long as the input and leaves many
// places to cut.
Bytes Random(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

// gzip stores its trailer integers least significant byte first. The top byte is widened to
// unsigned before the shift because uint8_t promotes to int, and 0x80 shifted by 24 does not fit a
// signed 32-bit int. The caller must make sure that at + 3 lies inside the buffer.
uint32_t ReadLittle32(const Bytes& bytes, size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// gzip -n of "hello hello hello\n", as a standard writer produces it.
const Bytes StandardMember = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb, 0x48, 0xcd, 0xc9, 0xc9,
                              0x57, 0xc8, 0x40, 0x90, 0x5c, 0x00, 0x3b, 0x7c, 0x8a, 0xdf, 0x12, 0x00, 0x00, 0x00};

} // namespace

TEST(GZipUtils, RoundTripsAnyContentAsOneStandardMember) {
    struct Case { const char* name; Bytes data; };
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {0x00}},
        {"text", Of("{\"user_id\":1,\"name\":\"\xE5\x90\x8D\"}")},
        {"random 200 KiB", Random(200 * 1024, 1)},
        {"repetitive 2 MiB", Bytes(2 * 1024 * 1024, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes packed = GZipUtils::Compress(c.data);
        // A 10-byte header and an 8-byte trailer already make 18 bytes. Stopping here keeps the
        // offsets counted back from the end from wrapping below zero.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(packed[2], 8);  // deflate
        // An empty vector may hand over a null pointer. crc32 then returns its initial value, 0,
        // which is also the checksum of no data.
        const uint32_t crc = static_cast<uint32_t>(crc32(0, c.data.data(), static_cast<uInt>(c.data.size())));
        // The trailer holds the CRC-32 of the uncompressed data, then its length modulo 2^32. If
        // large input were split over several members, the last trailer would cover just its own
        // part and these checks would fail.
        EXPECT_EQ(ReadLittle32(packed, packed.size() - 8), crc);
        EXPECT_EQ(ReadLittle32(packed, packed.size() - 4), static_cast<uint32_t>(c.data.size()));
        EXPECT_EQ(GZipUtils::Decompress(packed), c.data);
    }
}

TEST(GZipUtils, ReadsStandardStreams) {
    EXPECT_EQ(GZipUtils::Decompress(StandardMember, Encoding::UTF8), "hello hello hello\n");
    Bytes twice = StandardMember;
    // Members placed back to back form a valid gzip stream, so the reader has to go on after the
    // first trailer and join the outputs.
    twice.insert(twice.end(), StandardMember.begin(), StandardMember.end());
    EXPECT_EQ(GZipUtils::Decompress(twice, Encoding::UTF8), "hello hello hello\nhello hello hello\n");
    // No input at all counts as empty output, whereas a single 0x1f byte is an error in the table
    // of broken streams.
    EXPECT_TRUE(GZipUtils::Decompress(Bytes{}).empty());
}

TEST(GZipUtils, EncodesTextInTheGivenEncoding) {
    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, a CJK character, an emoji
    EXPECT_EQ(GZipUtils::Decompress(GZipUtils::Compress(text, Encoding::UTF8)), Of(text));
    // Unicode means UTF-16 little-endian without a byte order mark: U+4E2D becomes 2D 4E, and
    // U+1F600 becomes the pair D83D DE00, stored as 3D D8 00 DE.
    EXPECT_EQ(GZipUtils::Decompress(GZipUtils::Compress(text, Encoding::Unicode)),
              (Bytes{'a', 0, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(GZipUtils::Decompress(GZipUtils::Compress(text, Encoding::Unicode), Encoding::Unicode), text);
    // Bytes that are not UTF-8 decode to replacement characters, never to malformed text.
    EXPECT_EQ(GZipUtils::Decompress(GZipUtils::Compress(Of("x\xFFy")), Encoding::UTF8), "x\xEF\xBF\xBDy");
}

TEST(GZipUtils, OutputBeyondTheCapIsAnError) {
    const Bytes megabyte(1024 * 1024, 0);
    const Bytes packed = GZipUtils::Compress(megabyte);
    EXPECT_LT(packed.size(), 2000u);
    // The cap is inclusive: output of exactly that size passes and a cap one byte lower throws. A
    // cap of 0 allows no output here; it does not mean unlimited.
    EXPECT_EQ(GZipUtils::Decompress(packed, megabyte.size()), megabyte);
    EXPECT_THROW((void)GZipUtils::Decompress(packed, megabyte.size() - 1), InvalidDataException);
    EXPECT_THROW((void)GZipUtils::Decompress(packed, Encoding::UTF8, 1000), InvalidDataException);
    EXPECT_THROW((void)GZipUtils::Decompress(packed, 0), InvalidDataException);

    // A small stream that inflates past the default cap.
    const Bytes bomb = GZipUtils::Compress(Bytes(GZipUtils::DefaultMaxDecompressedBytes + 1, 0));
    EXPECT_LT(bomb.size(), 65533u);
    EXPECT_THROW((void)GZipUtils::Decompress(bomb), InvalidDataException);
}

TEST(GZipUtils, CorruptOrTruncatedStreamsAreErrors) {
    const Bytes packed = GZipUtils::Compress(Random(5000, 2));
    // Changes one bit in a copy, so packed stays intact for the other cases. at() throws on an
    // offset outside the stream.
    const auto flipped = [&](size_t at) {
        Bytes b = packed;
        b.at(at) ^= 0x01;
        return b;
    };
    struct Case { const char* name; Bytes data; };
    // The offsets follow the member layout: 10 header bytes without optional fields, and at the
    // end 4 bytes of CRC and 4 of length. Flipping size - 6 hits the third CRC byte and size - 1
    // the top length byte, while the deflate data stays good.
    std::vector<Case> cases = {
        {"not gzip", Of("plain text, not compressed")},
        {"zlib wrapper", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {"header only", Bytes(packed.begin(), packed.begin() + 10)},
        {"one byte", {0x1f}},
        {"no trailer", Bytes(packed.begin(), packed.end() - 8)},
        {"last byte missing", Bytes(packed.begin(), packed.end() - 1)},
        {"garbage after the member", [&] { Bytes b = packed; b.push_back(0x42); return b; }()},
        {"wrong CRC", flipped(packed.size() - 6)},
        {"wrong length", flipped(packed.size() - 1)},
    };
    Bytes badMethod = packed;
    // Byte 2 names the compression method, and gzip defines 8, deflate.
    badMethod[2] = 7;
    cases.push_back({"unknown method", badMethod});
    // Starts one byte past the header and cuts about every hundred bytes, so the stream breaks off
    // at some fifty depths.
    for (size_t cut = 11; cut < packed.size(); cut += 97) cases.push_back({"cut", Bytes(packed.begin(), packed.begin() + cut)});

    for (const auto& c : cases) {
        // The cut cases share one name, so the length tells them apart in a failure message.
        SCOPED_TRACE(std::string(c.name) + " (" + std::to_string(c.data.size()) + " bytes)");
        EXPECT_THROW((void)GZipUtils::Decompress(c.data), InvalidDataException);
    }
}

// Text comes out as the inflated bytes when they are well-formed UTF-8, and with each ill-formed
// piece replaced otherwise.
TEST(GZipUtils, InflatesTextAsItsBytesAndRepairsOnlyIllFormedUtf8) {
    struct Case { const char* name; std::string bytes; std::string text; };
    // E2 80 is a valid start of a three-byte character, so the cut piece is replaced once. ED
    // cannot be followed by A0, so the encoded surrogate breaks into three pieces and gives three
    // replacements.
    const Case cases[] = {
        {"ASCII", "plain text", "plain text"},
        {"two-, three- and four-byte characters", "\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80"},
        {"a lone continuation byte", "a\x80z", "a\xEF\xBF\xBDz"},
        {"a surrogate", "a\xED\xA0\x80z", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {"cut at the end", "a\xE2\x80", "a\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GZipUtils::Decompress(GZipUtils::Compress(Of(c.bytes)), Encoding::UTF8), c.text);
        // A row whose expected text equals its bytes is a well-formed one, so the same table also
        // states what the predicate must return.
        EXPECT_EQ(QuenFramework::Utils::IsWellFormedUtf8(c.bytes), c.bytes == c.text);
    }
}
