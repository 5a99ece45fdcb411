// Hex text of byte buffers.
#include "tools/peer_common/Bytes.h"

#include <stdexcept>

namespace QuenTools::Peer {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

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

} // namespace QuenTools::Peer
