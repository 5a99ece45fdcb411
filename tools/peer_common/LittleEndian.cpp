// Little-endian writes and bounds-checked reads of fixed-size integers.
#include "tools/peer_common/LittleEndian.h"

#include <type_traits>

namespace QuenTools::Peer {

namespace {

template <typename T>
void AppendLittleEndian(Bytes& out, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(bits & 0xFFu));
        if constexpr (sizeof(T) > 1) bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
}

template <typename T>
std::optional<T> ReadLittleEndian(const Bytes& in, std::size_t offset) {
    if (offset > in.size() || in.size() - offset < sizeof(T)) return std::nullopt;
    std::uint64_t bits = 0;
    for (std::size_t i = sizeof(T); i > 0; --i) bits = (bits << 8) | in[offset + i - 1];
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
}

} // namespace

void AppendU8(Bytes& out, std::uint8_t value) { out.push_back(value); }
void AppendU16(Bytes& out, std::uint16_t value) { AppendLittleEndian(out, value); }
void AppendI32(Bytes& out, std::int32_t value) { AppendLittleEndian(out, value); }
void AppendU32(Bytes& out, std::uint32_t value) { AppendLittleEndian(out, value); }
void AppendI64(Bytes& out, std::int64_t value) { AppendLittleEndian(out, value); }
void AppendU64(Bytes& out, std::uint64_t value) { AppendLittleEndian(out, value); }
void AppendText(Bytes& out, std::string_view bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

std::optional<std::uint8_t> ReadU8(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint8_t>(in, offset); }
std::optional<std::uint16_t> ReadU16(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint16_t>(in, offset); }
std::optional<std::int32_t> ReadI32(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::int32_t>(in, offset); }
std::optional<std::uint32_t> ReadU32(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint32_t>(in, offset); }
std::optional<std::int64_t> ReadI64(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::int64_t>(in, offset); }
std::optional<std::uint64_t> ReadU64(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint64_t>(in, offset); }

} // namespace QuenTools::Peer
