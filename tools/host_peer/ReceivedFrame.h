// One frame the module sent, as the peer recorded it: the raw bytes and what they decode to.
#pragma once

#include "tools/host_peer/Envelope.h"
#include "tools/host_peer/Wire.h"

#include <cstddef>
#include <optional>
#include <string>

namespace QuenTools::Host {

struct ReceivedFrame {
    std::size_t Index = 0;       // position among every frame received since Start, from 0
    std::size_t Connection = 0;  // which accepted connection it came on, from 1
    Bytes Raw;                   // the whole frame, its length field included

    std::optional<std::uint8_t> Type;        // the packet type byte; empty for an empty packet
    std::optional<std::int64_t> EchoValue;   // Echo and EchoReply
    std::optional<std::int32_t> BridgeType;  // BridgeData
    std::optional<std::uint8_t> TextFlag;    // BridgeData: 0 plain, 1 gzip
    std::string Text;                        // BridgeData: the envelope text, gunzipped
    Json Envelope;   // Text parsed; null when it is not JSON
    Json Payload;    // the envelope's "json" (request, answer) or "data" (operation) text parsed; null when absent or not JSON
    std::string Error;  // what was wrong with the frame; empty when it decoded cleanly

    [[nodiscard]] bool Is(PacketType type) const { return Type == static_cast<std::uint8_t>(type); }
    [[nodiscard]] bool IsBridgeData(Host::BridgeType type) const {
        return Is(PacketType::BridgeData) && BridgeType == static_cast<std::int32_t>(type);
    }
    // The envelope's "func" or, failing that, "op_name"; empty when neither is a string.
    [[nodiscard]] std::string Name() const;
    // The envelope's "json" or "data" text as it travelled; empty when absent.
    [[nodiscard]] std::string PayloadText() const;
};

// Decodes one frame as the module writes it (length = packet bytes after the field). Never
// throws: whatever does not decode is described in Error.
[[nodiscard]] ReceivedFrame DecodeModuleFrame(Bytes raw);

} // namespace QuenTools::Host
