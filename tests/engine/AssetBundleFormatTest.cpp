// The bundle file format: what the writer produces reads back, and every damaged or hostile
// header, table, length or name is refused with a reason instead of being read past.
#include "engine/Assets/BundleCompression.h"
#include "engine/Assets/BundleFormat.h"

#include "tests/engine/support/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace TesselEngine;

namespace {

// Overwrites width bytes, lowest first, so PutLE(b, 4, 2, 2) stores 2 and 0 at offsets 4 and 5. It
// neither grows the vector nor checks its bounds: the field must lie inside it.
void PutLE(std::vector<uint8_t>& bytes, size_t at, uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Offset of the first entry record's fields.
constexpr size_t Record = BundleFormat::HeaderBytes;

} // namespace

TEST(BundleFormat, WrittenEntriesReadBackInOrderWithTheirBytes) {
    const auto entries = AssetTest::SampleEntries();
    const auto bytes = BundleFormat::WriteRuntime(entries);
    std::vector<BundleTableEntry> table;
    std::string error;
    ASSERT_TRUE(BundleFormat::ParseRuntime(bytes, table, error)) << error;
    ASSERT_EQ(table.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(table[i].name, entries[i].name);
        EXPECT_EQ(table[i].type, entries[i].type);
        // Asserted, not just expected, because the comparison below reads that many bytes from
        // both sides.
        ASSERT_EQ(table[i].size, entries[i].bytes.size());
        // Offsets count from the start of the file, not from the end of the table.
        EXPECT_EQ(0, std::memcmp(bytes.data() + table[i].offset, entries[i].bytes.data(), entries[i].bytes.size()));
    }
}

TEST(BundleFormat, RefusesDamagedRuntimeFiles) {
    const auto good = BundleFormat::WriteRuntime({{"a/b.txt", BundleEntryType::Text, AssetTest::Bytes("xyz")}});
    // With one entry its name follows directly after the single record.
    const size_t nameAt = Record + BundleFormat::EntryRecordBytes;
    struct Case { const char* name; std::function<void(std::vector<uint8_t>&)> damage; const char* reason; };
    // The damage works on fixed places: in the header the version at 4, flags at 6, entry count at
    // 8 and table size at 12; in a record the name length at 0, type at 2, a reserved byte at 3,
    // offset at 4 and size at 12. The largest 64-bit size is there because adding it to the offset
    // wraps round to a small number, which a plain sum check would accept. The parent path is cut
    // to 7 bytes to fit the stored name.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "shorter than the bundle header"},
        {"short header", [](auto& b) { b.resize(10); }, "shorter than the bundle header"},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, "wrong magic"},
        {"other version", [](auto& b) { PutLE(b, 4, 2, 2); }, "unsupported bundle version 2"},
        {"unknown flag", [](auto& b) { PutLE(b, 6, 4, 2); }, "unknown bundle flags"},
        {"compressed flag", [](auto& b) { PutLE(b, 6, 1, 2); }, "compressed form"},
        {"too many entries", [](auto& b) { PutLE(b, 8, BundleFormat::MaxEntries + 1, 4); }, "too many entries"},
        {"table past the file", [](auto& b) { PutLE(b, 12, 0xffffffff, 4); }, "does not fit in the file"},
        {"truncated table", [](auto& b) { b.resize(Record + 10); PutLE(b, 12, 10, 4); }, "too short for 1 entries"},
        {"count beyond table", [](auto& b) { PutLE(b, 8, 2, 4); }, "too short for 2 entries"},
        {"table trailing bytes", [](auto& b) { PutLE(b, 8, 0, 4); }, "bytes after its last record"},
        {"zero name length", [](auto& b) { PutLE(b, Record, 0, 2); }, "bad name length 0"},
        {"name past table", [](auto& b) { PutLE(b, Record, 200, 2); }, "bad name length 200"},
        {"oversize name length", [](auto& b) { PutLE(b, Record, 0xffff, 2); }, "bad name length 65535"},
        {"unknown type", [](auto& b) { b[Record + 2] = 99; }, "unknown entry type 99"},
        {"reserved set", [](auto& b) { b[Record + 3] = 1; }, "unknown entry type"},
        {"offset inside table", [](auto& b) { PutLE(b, Record + 4, 3, 8); }, "lies outside the file"},
        {"offset past end", [](auto& b) { PutLE(b, Record + 4, b.size() + 1, 8); }, "lies outside the file"},
        {"size past end", [](auto& b) { PutLE(b, Record + 12, 4, 8); }, "lies outside the file"},
        {"size wraps around", [](auto& b) { PutLE(b, Record + 12, ~0ull, 8); }, "lies outside the file"},
        {"truncated data", [](auto& b) { b.pop_back(); }, "lies outside the file"},
        {"parent escape", [&](auto& b) { std::memcpy(b.data() + nameAt, "../b.txt", 7); }, "not a plain relative path"},
        {"absolute name", [&](auto& b) { b[nameAt] = '/'; }, "not a plain relative path"},
        {"backslash", [&](auto& b) { b[nameAt + 1] = '\\'; }, "not a plain relative path"},
        {"empty component", [&](auto& b) { b[nameAt] = '/'; b[nameAt + 1] = '/'; }, "not a plain relative path"},
        {"NUL in name", [&](auto& b) { b[nameAt + 2] = 0; }, "not a plain relative path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case, so that one damage does not add to the next.
        auto bytes = good;
        c.damage(bytes);
        std::vector<BundleTableEntry> table;
        std::string error;
        EXPECT_FALSE(BundleFormat::ParseRuntime(bytes, table, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused file leaves no half-read table for the caller to use by mistake.
        EXPECT_TRUE(table.empty());
    }
}

TEST(BundleFormat, RefusesDuplicateNamesWhenReadingAndWriting) {
    auto bytes = BundleFormat::WriteRuntime({{"a.txt", BundleEntryType::Text, AssetTest::Bytes("1")},
                                             {"b.txt", BundleEntryType::Text, AssetTest::Bytes("2")}});
    // The names stand back to back after the two records, so the second starts 5 bytes after the
    // first.
    bytes[Record + BundleFormat::EntryRecordBytes * 2 + 5] = 'a';   // second name "b.txt" -> "a.txt"
    std::vector<BundleTableEntry> table;
    std::string error;
    EXPECT_FALSE(BundleFormat::ParseRuntime(bytes, table, error));
    EXPECT_NE(error.find("duplicate name \"a.txt\""), std::string::npos) << error;

    // The writer throws, while the reader returns false with a reason: a bad file is expected
    // input, a bad entry list is a mistake of the caller.
    EXPECT_THROW((void)BundleFormat::WriteRuntime({{"a.txt", BundleEntryType::Text, {}}, {"a.txt", BundleEntryType::Text, {}}}),
                 std::invalid_argument);
}

TEST(BundleFormat, EntryNamesArePlainRelativePaths) {
    struct Case { const char* name; bool plain; };
    // Dots are refused when they make up a whole component, "." or "..", so "a/.hidden" and
    // "a/..b/c" are fine. Empty components, a leading or closing slash and backslashes are not.
    const Case cases[] = {
        {"Assets/Bundles/Farm/UI/Prefab/Panel.prefab", true}, {"file", true}, {"a/.hidden", true}, {"a/..b/c", true},
        {"", false}, {"/etc/passwd", false}, {"../x", false}, {"a/../../x", false}, {"a/./b", false}, {".", false},
        {"a//b", false}, {"a/", false}, {"a\\..\\b", false}, {"C:\\x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BundleFormat::IsPlainRelativePath(c.name), c.plain);
        if (!c.plain) {
            // The writer keeps to the same rule, so it does not produce a file that its own reader
            // would refuse for a name.
            EXPECT_THROW((void)BundleFormat::WriteRuntime({{c.name, BundleEntryType::Text, {}}}), std::invalid_argument);
        }
    }
    // One byte over the limit, with characters that are fine in themselves, so the length alone
    // decides.
    EXPECT_FALSE(BundleFormat::IsPlainRelativePath(std::string(BundleFormat::MaxNameBytes + 1, 'a')));
}

TEST(BundleCompression, CompressedFormDecompressesToTheSameBytes) {
    const auto runtime = BundleFormat::WriteRuntime(AssetTest::SampleEntries());
    const auto compressed = BundleCompression::Compress(runtime);
    bool isCompressed = false;
    std::string error;
    // The form is read from the header, without decompressing.
    ASSERT_TRUE(BundleFormat::ReadForm(compressed, isCompressed, error));
    EXPECT_TRUE(isCompressed);

    std::vector<uint8_t> back;
    float lastProgress = 0;
    ASSERT_TRUE(BundleCompression::Decompress(compressed, back, error, [&](float p) { lastProgress = p; })) << error;
    EXPECT_EQ(back, runtime);
    // The last report has to be exactly the end, so a progress display does not stop short of
    // full.
    EXPECT_FLOAT_EQ(lastProgress, 1.0f);
}

TEST(BundleCompression, RefusesDamagedCompressedFiles) {
    const auto runtime = BundleFormat::WriteRuntime(AssetTest::SampleEntries());
    const auto good = BundleCompression::Compress(runtime);
    struct Case { const char* name; std::function<void(std::vector<uint8_t>&)> damage; const char* reason; };
    // In the compressed form the 8 bytes at offset 8 hold the size of the decompressed bundle. One
    // less and one more than the truth check that the stream must give exactly that many bytes,
    // and one over the maximum is refused as a size in itself. Flipping bits with a nonzero mask
    // changes the byte whatever it held before.
    const Case cases[] = {
        {"runtime form given", [&](auto& b) { b = runtime; }, "not in the compressed form"},
        {"wrong magic", [](auto& b) { b[1] = 'Z'; }, "wrong magic"},
        {"truncated stream", [](auto& b) { b.resize(b.size() / 2); }, "LZMA"},
        {"stream missing", [](auto& b) { b.resize(BundleFormat::HeaderBytes); }, "LZMA"},
        {"corrupt byte", [](auto& b) { b[b.size() / 2] ^= 0x55; }, "LZMA"},
        {"declared size too small", [&](auto& b) { PutLE(b, 8, runtime.size() - 1, 8); }, "more than the declared"},
        {"declared size too large", [&](auto& b) { PutLE(b, 8, runtime.size() + 1, 8); }, "not the declared"},
        {"declared size oversize", [](auto& b) { PutLE(b, 8, BundleFormat::MaxBundleBytes + 1, 8); }, "bad declared bundle size"},
        {"trailing garbage", [](auto& b) { b.push_back(0); b.push_back(1); }, "unexpected bytes after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        c.damage(bytes);
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(BundleCompression::Decompress(bytes, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Holds even where the fault lies behind good data, as with the trailing bytes: output
        // decoded up to then is not handed out.
        EXPECT_TRUE(out.empty());
    }
}
