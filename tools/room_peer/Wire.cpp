// Little-endian integers, code names and hex text of the room-server link.
#include "tools/room_peer/Wire.h"

#include <stdexcept>
#include <type_traits>

namespace QuenTools::Room {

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

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string_view CodeName(std::uint16_t code) {
    switch (code) {
    case 0: return "DEF_PACK_TYPE_UNKNOWN";
    case 16000: return "DEF_PACK_TYPE_AVS_CMD_BASE";
    case 17500: return "DEF_PACK_TYPE_GRS_BASE";
    case 17501: return "DEF_CLIENT_GRS_REG_RS";
    case 17502: return "DEF_CLIENT_GRS_ALIVE";
    case 17503: return "DEF_CLIENT_GRS_ALIVE_ACK";
    case 17504: return "DEF_GRS_CLIENT_GAME_SYNC_START";
    case 17505: return "DEF_GRS_CLIENT_GAME_SYNC_END";
    case 17506: return "DEF_CLIENT_GRS_WALK_V1";
    case 17507: return "DEF_GRS_CLIENT_WALK_BROADCAST";
    case 17508: return "DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ";
    case 17509: return "DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS";
    case 17510: return "DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST";
    case 17511: return "DEF_CLIENT_GRS_ROLE_ACTION_RQ";
    case 17512: return "DEF_CLIENT_GRS_ROLE_ACTION_RS";
    case 17513: return "DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST";
    case 17514: return "DEF_CLIENT_GRS_REG_RQ_V2";
    case 17515: return "DEF_CLIENT_GRS_WALK_V2";
    case 17520: return "DEF_GRS_LGS_REG_RQ";
    case 17521: return "DEF_GRS_LGS_REG_RS";
    case 17522: return "DEF_GRS_LGS_ALIVE_ID";
    case 17523: return "DEF_LGS_GRS_JOIN_CHANNEL_RQ";
    case 17524: return "DEF_LGS_GRS_JOIN_CHANNEL_RS";
    case 17525: return "DEF_GRS_LGS_EXIT_CHANNEL_ID";
    case 17526: return "DEF_LGS_GRS_EXIT_CHANNEL_ID";
    case 17527: return "DEF_GRS_LGS_SPEAKER_VOICE_RQ";
    default: return {};
    }
}

std::string CodeText(std::uint16_t code) {
    const auto name = CodeName(code);
    return name.empty() ? std::to_string(code) : std::string(name);
}

std::string_view PacketTypeName(std::uint8_t type) {
    switch (type) {
    case 0: return "Data";
    case 32: return "Alive";
    case 64: return "AliveAck";
    default: return {};
    }
}

bool ModuleHandles(std::uint16_t code) {
    switch (code) {
    case Code::RegisterResult:
    case Code::Alive:
    case Code::AliveAck:
    case Code::SyncStart:
    case Code::SyncEnd:
    case Code::WalkBroadcast:
    case Code::SeatResult:
    case Code::SeatBroadcast:
    case Code::ActionResult:
    case Code::ActionBroadcast: return true;
    default: return false;
    }
}

void AppendU8(Bytes& out, std::uint8_t value) { out.push_back(value); }
void AppendU16(Bytes& out, std::uint16_t value) { AppendLittleEndian(out, value); }
void AppendI32(Bytes& out, std::int32_t value) { AppendLittleEndian(out, value); }
void AppendU32(Bytes& out, std::uint32_t value) { AppendLittleEndian(out, value); }
void AppendU64(Bytes& out, std::uint64_t value) { AppendLittleEndian(out, value); }

std::optional<std::uint8_t> ReadU8(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint8_t>(in, offset); }
std::optional<std::uint16_t> ReadU16(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint16_t>(in, offset); }
std::optional<std::int32_t> ReadI32(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::int32_t>(in, offset); }
std::optional<std::uint32_t> ReadU32(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint32_t>(in, offset); }
std::optional<std::uint64_t> ReadU64(const Bytes& in, std::size_t offset) { return ReadLittleEndian<std::uint64_t>(in, offset); }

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

} // namespace QuenTools::Room
