// Little-endian integers, type names and hex text of the bridge link.
#include "tools/host_peer/Wire.h"

#include <stdexcept>

namespace QuenTools::Host {

namespace {

template <typename T>
void AppendLittleEndian(Bytes& out, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(bits & 0xFFu));
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
}

template <typename T>
std::optional<T> ReadLittleEndian(const Bytes& in, std::size_t offset) {
    if (offset > in.size() || in.size() - offset < sizeof(T)) return std::nullopt;
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = sizeof(T); i > 0; --i) {
        bits = static_cast<std::make_unsigned_t<T>>((bits << 8) | in[offset + i - 1]);
    }
    return static_cast<T>(bits);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string_view PacketTypeName(std::uint8_t type) {
    switch (type) {
    case 1: return "Alive";
    case 2: return "AliveAck";
    case 3: return "BridgeData";
    case 4: return "Echo";
    case 5: return "EchoReply";
    default: return {};
    }
}

std::string_view BridgeTypeName(std::int32_t type) {
    switch (type) {
    case 1: return "CppRequest";
    case 2: return "CppResponse";
    case 3: return "FromNativeOp";
    case 4: return "ToNativeOp";
    default: return {};
    }
}

void AppendU16(Bytes& out, std::uint16_t value) { AppendLittleEndian(out, value); }
void AppendI32(Bytes& out, std::int32_t value) { AppendLittleEndian(out, value); }
void AppendI64(Bytes& out, std::int64_t value) { AppendLittleEndian(out, value); }
void AppendText(Bytes& out, std::string_view bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

std::optional<std::uint16_t> ReadU16(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint16_t>(in, offset); }
std::optional<std::int32_t> ReadI32(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::int32_t>(in, offset); }
std::optional<std::int64_t> ReadI64(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::int64_t>(in, offset); }

std::string ToHex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const auto byte : bytes) {
        if (!out.empty()) out.push_back(' ');
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0x0F]);
    }
    return out;
}

Bytes FromHex(std::string_view hex) {
    Bytes out;
    int high = -1;
    for (const char c : hex) {
        if (c == ' ') {
            if (high >= 0) throw std::invalid_argument("odd hex digit before a space");
            continue;
        }
        const int digit = HexDigit(c);
        if (digit < 0) throw std::invalid_argument(std::string("not a hex digit: ") + c);
        if (high < 0) {
            high = digit;
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(high * 16 + digit));
        high = -1;
    }
    if (high >= 0) throw std::invalid_argument("odd number of hex digits");
    return out;
}

} // namespace QuenTools::Host
