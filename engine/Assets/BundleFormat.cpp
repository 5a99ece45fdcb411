/*
 * Writes bundles in the runtime form, parses their entry tables back, and tells the two forms
 * apart by their shared header. Parsing runs ReadForm first, then bounds the header's sizes, then
 * walks the records, so each read rests on an earlier check. Writer and parser share the path and
 * type tests, and parsing locates entry data without copying it.
 */
#include "engine/Assets/BundleFormat.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

namespace TesselEngine {

namespace {

// Does no bounds check: the caller makes sure that at + width lies within bytes, with width at
// most 8. The bytes 10 01 (hex) give 0x10 | 0x01 << 8 = 272.
uint64_t ReadLE(std::span<const uint8_t> bytes, size_t at, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    return value;
}

void WriteLE(std::vector<uint8_t>& out, uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Takes the raw byte so that a value from a file is tested before its cast to the enum. A type
// added after AudioClip is refused until the upper bound here moves.
bool IsKnownType(uint8_t type) {
    return type >= static_cast<uint8_t>(BundleEntryType::Template) && type <= static_cast<uint8_t>(BundleEntryType::AudioClip);
}

} // namespace

const char* BundleEntryTypeName(BundleEntryType type) {
    switch (type) {
    case BundleEntryType::Template: return "Template";
    case BundleEntryType::Text: return "Text";
    case BundleEntryType::Image: return "Image";
    case BundleEntryType::Material: return "Material";
    case BundleEntryType::AnimatorController: return "AnimatorController";
    case BundleEntryType::AudioClip: return "AudioClip";
    }
    return "Unknown";
}

bool BundleFormat::IsPlainRelativePath(std::string_view name) {
    if (name.empty() || name.size() > MaxNameBytes || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        // For the last component find gives npos, which min turns into the end of the name; start
        // then passes size() and the loop stops. In "a//b" the second pass has start = end = 2, an
        // empty part, so the name is refused.
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (part.find('\\') != std::string_view::npos || part.find('\0') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

bool BundleFormat::ReadForm(std::span<const uint8_t> bytes, bool& compressed, std::string& error) {
    if (bytes.size() < HeaderBytes) {
        error = "the file is shorter than the bundle header (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    if (std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0) {
        error = "the file is not a bundle (wrong magic)";
        return false;
    }
    const auto version = static_cast<uint16_t>(ReadLE(bytes, 4, 2));
    if (version != Version) {
        error = "unsupported bundle version " + std::to_string(version);
        return false;
    }
    const auto flags = static_cast<uint16_t>(ReadLE(bytes, 6, 2));
    if ((flags & ~FlagCompressed) != 0) {
        error = "unknown bundle flags " + std::to_string(flags);
        return false;
    }
    compressed = (flags & FlagCompressed) != 0;
    return true;
}

// table is emptied at once and filled only after the last check, so a failed parse leaves it
// empty, never half full.
bool BundleFormat::ParseRuntime(std::span<const uint8_t> bytes, std::vector<BundleTableEntry>& table, std::string& error) {
    table.clear();
    bool compressed = false;
    if (!ReadForm(bytes, compressed, error)) return false;
    if (compressed) {
        error = "the bundle is in the compressed form; recompress it to the runtime form first";
        return false;
    }
    const auto count = static_cast<uint32_t>(ReadLE(bytes, 8, 4));
    const auto tableBytes = static_cast<uint32_t>(ReadLE(bytes, 12, 4));
    if (count > MaxEntries) {
        error = "too many entries (" + std::to_string(count) + ")";
        return false;
    }
    // The subtraction can't wrap, because ReadForm has refused files shorter than the header.
    if (tableBytes > MaxTableBytes || tableBytes > bytes.size() - HeaderBytes) {
        error = "the entry table (" + std::to_string(tableBytes) + " bytes) does not fit in the file";
        return false;
    }
    // Comes before the reserve below, so a false count can't claim memory for records the table
    // has no room for: 100 table bytes hold at most 5 records, and a count of 6 needs 120.
    if (static_cast<uint64_t>(count) * EntryRecordBytes > tableBytes) {
        error = "the entry table is too short for " + std::to_string(count) + " entries";
        return false;
    }
    const uint64_t dataStart = HeaderBytes + tableBytes;
    const uint64_t fileSize = bytes.size();
    std::unordered_set<std::string_view> names;
    std::vector<BundleTableEntry> result;
    result.reserve(count);
    size_t at = HeaderBytes;
    for (uint32_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i) + ": ";
        // at never passes dataStart, so the difference can't wrap. The count test above left names
        // out: 2 records pass it with a 45-byte table, but a 10-byte first name leaves only 15
        // bytes for the second.
        if (dataStart - at < EntryRecordBytes) {
            error = where + "the record runs past the entry table";
            return false;
        }
        const auto nameLength = static_cast<size_t>(ReadLE(bytes, at, 2));
        const uint8_t type = bytes[at + 2];
        const uint8_t reserved = bytes[at + 3];
        const uint64_t offset = ReadLE(bytes, at + 4, 8);
        const uint64_t size = ReadLE(bytes, at + 12, 8);
        at += EntryRecordBytes;
        if (nameLength == 0 || nameLength > MaxNameBytes || nameLength > dataStart - at) {
            error = where + "bad name length " + std::to_string(nameLength);
            return false;
        }
        const std::string_view name(reinterpret_cast<const char*>(bytes.data() + at), nameLength);
        at += nameLength;
        if (!IsPlainRelativePath(name)) {
            error = where + "the name is not a plain relative path";
            return false;
        }
        if (!IsKnownType(type) || reserved != 0) {
            error = where + "unknown entry type " + std::to_string(type);
            return false;
        }
        // The order matters: offset is known to be within the file before fileSize - offset is
        // formed, and offset + size is avoided because it could wrap. In a 100-byte file, offset
        // 60 allows sizes up to 40.
        if (offset < dataStart || offset > fileSize || size > fileSize - offset) {
            error = where + "the data (offset " + std::to_string(offset) + ", size " + std::to_string(size) +
                    ") lies outside the file";
            return false;
        }
        if (!names.insert(name).second) {
            error = where + "duplicate name \"" + std::string(name) + "\"";
            return false;
        }
        result.push_back({std::string(name), static_cast<BundleEntryType>(type), offset, size});
    }
    if (at != dataStart) {
        error = "the entry table has " + std::to_string(dataStart - at) + " bytes after its last record";
        return false;
    }
    table = std::move(result);
    return true;
}

std::vector<uint8_t> BundleFormat::WriteRuntime(const std::vector<BundleEntry>& entries) {
    if (entries.size() > MaxEntries) throw std::invalid_argument("too many bundle entries");
    uint64_t tableBytes = 0;
    std::unordered_set<std::string_view> names;
    for (const auto& entry : entries) {
        if (!IsPlainRelativePath(entry.name)) throw std::invalid_argument("not a plain relative path: \"" + entry.name + "\"");
        if (!IsKnownType(static_cast<uint8_t>(entry.type))) throw std::invalid_argument("unknown entry type: \"" + entry.name + "\"");
        if (!names.insert(entry.name).second) throw std::invalid_argument("duplicate entry name: \"" + entry.name + "\"");
        tableBytes += EntryRecordBytes + entry.name.size();
    }
    // This limit and the one on the entry count also keep both values within their 4-byte header
    // fields, since WriteLE silently drops higher bits.
    if (tableBytes > MaxTableBytes) throw std::invalid_argument("bundle entry table too large");
    uint64_t total = HeaderBytes + tableBytes;
    for (const auto& entry : entries) total += entry.bytes.size();
    if (total > MaxBundleBytes) throw std::invalid_argument("bundle too large");

    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(total));
    for (const uint8_t byte : Magic) out.push_back(byte);
    WriteLE(out, Version, 2);
    WriteLE(out, 0, 2);
    WriteLE(out, entries.size(), 4);
    WriteLE(out, tableBytes, 4);
    // Offsets count from the start of the file, so the whole table had to be measured first. Names
    // "a" and "b" with 3 and 5 data bytes give a 42-byte table, offsets 58 and 61, and a 66-byte
    // file.
    uint64_t offset = HeaderBytes + tableBytes;
    for (const auto& entry : entries) {
        WriteLE(out, entry.name.size(), 2);
        out.push_back(static_cast<uint8_t>(entry.type));
        out.push_back(0);
        WriteLE(out, offset, 8);
        WriteLE(out, entry.bytes.size(), 8);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        offset += entry.bytes.size();
    }
    // Must follow the same order as the table loop, which summed the offsets entry by entry.
    for (const auto& entry : entries) out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    return out;
}

} // namespace TesselEngine
