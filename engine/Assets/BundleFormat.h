// The bundle file: one file holding named, typed entries. Two forms share one header.
//
// All integers little-endian.
//
//   offset size  field
//   0      4     magic "TBUN"
//   4      2     version, 1
//   6      2     flags: bit 0 set = compressed form; every other bit must be 0
//
// Runtime form (flags 0), opened directly by AssetBundle::LoadFromFile:
//   8      4     entry count (at most MaxEntries)
//   12     4     entry table size in bytes (at most MaxTableBytes)
//   16     ...   entry table, one record per entry, back to back, exactly "table size" bytes:
//                  2  name length (1..MaxNameBytes)
//                  1  entry type (BundleEntryType)
//                  1  reserved, 0
//                  8  data offset from the start of the file (at or after the end of the table)
//                  8  data size
//                  n  name: a plain relative path ("Assets/Bundles/Farm/UI/Prefab/Panel.prefab"),
//                     '/'-separated, no empty, "." or ".." component, no leading '/', no '\' or NUL
//   ...    ...   entry data, each entry inside the file
//
// Compressed form (flags 1), as shipped and downloaded; recompression turns it into the runtime form:
//   8      8     size of the runtime form it holds (at most MaxBundleBytes)
//   16     ...   one xz (LZMA2) stream whose content is the whole runtime-form file, nothing after it
//
// Every length is checked against the bytes really present before it is used, and names are
// unique, so a damaged or hostile file is refused with a readable reason and never read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TesselEngine {

enum class BundleEntryType : uint8_t {
    Template = 1,            // JSON object tree
    Text = 2,                // text and other raw files (XML configs, vector animations)
    Image = 3,               // PNG or JPEG bytes
    Material = 4,
    AnimatorController = 5,
    AudioClip = 6,
};

[[nodiscard]] const char* BundleEntryTypeName(BundleEntryType type);

struct BundleEntry {
    std::string name;
    BundleEntryType type = BundleEntryType::Text;
    std::vector<uint8_t> bytes;
};

// Where one entry's data lies inside a runtime-form file.
struct BundleTableEntry {
    std::string name;
    BundleEntryType type = BundleEntryType::Text;
    uint64_t offset = 0;
    uint64_t size = 0;
};

class BundleFormat final {
public:
    static constexpr uint8_t Magic[4] = {'T', 'B', 'U', 'N'};
    static constexpr uint16_t Version = 1;
    static constexpr uint16_t FlagCompressed = 1;
    static constexpr size_t HeaderBytes = 16;
    static constexpr size_t EntryRecordBytes = 20;   // without the name
    static constexpr uint32_t MaxEntries = 65536;
    static constexpr uint32_t MaxTableBytes = 16u << 20;
    static constexpr size_t MaxNameBytes = 1024;
    static constexpr uint64_t MaxBundleBytes = 1ull << 30;

    // Both forms start alike; tells which one bytes hold. False (with error) when the header
    // itself is wrong: too short, wrong magic, other version, unknown flags.
    [[nodiscard]] static bool ReadForm(std::span<const uint8_t> bytes, bool& compressed, std::string& error);

    // The entry table of a runtime-form file, every record checked. False with error otherwise.
    [[nodiscard]] static bool ParseRuntime(std::span<const uint8_t> bytes, std::vector<BundleTableEntry>& table, std::string& error);

    // The runtime form of entries, in the order given. Throws std::invalid_argument on a name
    // that is not a plain relative path, a duplicate name or too many or too large entries.
    [[nodiscard]] static std::vector<uint8_t> WriteRuntime(const std::vector<BundleEntry>& entries);

    [[nodiscard]] static bool IsPlainRelativePath(std::string_view name);
};

} // namespace TesselEngine
