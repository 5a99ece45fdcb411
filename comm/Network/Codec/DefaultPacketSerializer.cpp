#include "comm/Network/Codec/DefaultPacketSerializer.h"

#include "framework/Core/Exceptions.h"
#include "framework/Utils/GZipUtils.h"
#include "framework/Utils/Utf16.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace QuenFramework::Network::Codec {

namespace {

std::span<const uint8_t> Utf8Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

template <typename T>
void DefaultPacketSerializer::WriteLittleEndian(T value) {
    static_assert(std::endian::native == std::endian::little, "the wire order is the host's order");
    std::array<uint8_t, sizeof(T)> bytes{};
    std::memcpy(bytes.data(), &value, sizeof(T));
    _buffer.Write(bytes, 0, static_cast<int>(bytes.size()));
}

void DefaultPacketSerializer::Write(bool value) { _buffer.Write(static_cast<uint8_t>(value ? 1 : 0)); }
void DefaultPacketSerializer::Write(uint8_t value) { _buffer.Write(value); }
void DefaultPacketSerializer::Write(int8_t value) { _buffer.Write(static_cast<uint8_t>(value)); }

void DefaultPacketSerializer::Write(std::span<const uint8_t> buffer) {
    if (buffer.data() == nullptr && !buffer.empty()) throw ArgumentNullException("buffer");
    _buffer.Write(buffer, 0, static_cast<int>(buffer.size()));
}

void DefaultPacketSerializer::Write(std::span<const uint8_t> buffer, int index, int count) { _buffer.Write(buffer, index, count); }

void DefaultPacketSerializer::Write(int16_t value) { WriteLittleEndian(value); }
void DefaultPacketSerializer::Write(uint16_t value) { WriteLittleEndian(value); }
void DefaultPacketSerializer::Write(int32_t value) { WriteLittleEndian(value); }
void DefaultPacketSerializer::Write(uint32_t value) { WriteLittleEndian(value); }
void DefaultPacketSerializer::Write(int64_t value) { WriteLittleEndian(value); }
void DefaultPacketSerializer::Write(uint64_t value) { WriteLittleEndian(value); }
void DefaultPacketSerializer::Write(float value) { WriteLittleEndian(value); }
void DefaultPacketSerializer::Write(double value) { WriteLittleEndian(value); }

void DefaultPacketSerializer::Write(std::string_view value, bool closeCompress) {
    const auto utf8 = Utf8Bytes(value);
    if (closeCompress) {
        WriteCounted(utf8);
        return;
    }

    // The worst case, not the real size: the decision costs no encoding pass.
    const std::size_t maxUtf8 = (Utils::Utf16::Length(value) + 1) * 3;
    if (maxUtf8 <= static_cast<std::size_t>(StringCompressLength)) {
        if (utf8.size() > std::numeric_limits<uint16_t>::max()) WriteCounted(utf8);  // raises before the flag
        Write(StringCompressNone);
        WriteCounted(utf8);
        return;
    }

    std::vector<uint8_t> compressed;
    try {
        compressed = Utils::GZipUtils::Compress(utf8);
    } catch (const std::exception&) {
        compressed.clear();
    }
    if (compressed.empty()) throw InvalidOperationException("GZip compress failed, value=" + std::string(value));
    if (compressed.size() > std::numeric_limits<uint16_t>::max()) WriteCounted(compressed);  // raises before the flag
    Write(StringCompressGZip);
    WriteCounted(compressed);
}

void DefaultPacketSerializer::WriteCounted(std::span<const uint8_t> bytes) {
    if (bytes.size() > std::numeric_limits<uint16_t>::max()) {
        throw OverflowException("Text of " + std::to_string(bytes.size()) + " bytes does not fit its 16-bit count");
    }
    Write(static_cast<uint16_t>(bytes.size()));
    _buffer.Write(bytes, 0, static_cast<int>(bytes.size()));
}

} // namespace QuenFramework::Network::Codec
