// Readable frame lines.
#include "tools/host_peer/FrameText.h"

#include "tools/host_peer/FlagText.h"

#include <algorithm>

namespace QuenTools::Host {

namespace {

// Turns a decoded frame into one log line by going from the general to the particular: packet type
// first, then bridge envelope details, then any error. Each step falls back to a number or the raw
// text when a name or a parsed envelope is lacking, so odd frames still get a line. This limit
// caps the raw bytes shown after an error.
constexpr std::size_t HexShown = 48;

std::string DescribeBridgeData(const ReceivedFrame& frame) {
    const std::int32_t type = frame.BridgeType.value_or(0);
    const auto typeName = BridgeTypeName(type);
    std::string line = typeName.empty() ? "BridgeData type=" + std::to_string(type) : std::string(typeName);
    if (frame.TextFlag == TextFlagGzip) line += " (gzip)";
    if (!frame.Envelope.is_object()) return line + " text=" + frame.Text;
    // The key present in the envelope, not the bridge type number, picks the labels, so an unknown
    // type still prints its name and payload under fitting words.
    const bool operation = frame.Envelope.contains("op_name");
    line += operation ? " op_name=" : " func=";
    line += frame.Name();
    if (const auto result = frame.Envelope.find("result"); result != frame.Envelope.end()) line += " result=" + DumpCompact(*result);
    line += operation ? " data=" : " json=";
    line += frame.PayloadText();
    return line;
}

std::string DescribePacket(const ReceivedFrame& frame) {
    if (!frame.Type) return "empty frame";
    if (frame.Is(PacketType::BridgeData)) return DescribeBridgeData(frame);
    const auto name = PacketTypeName(*frame.Type);
    if (name.empty()) return "packet type " + std::to_string(*frame.Type) + ", " + std::to_string(frame.Raw.size()) + " bytes";
    std::string line(name);
    if (frame.EchoValue) {
        line += ' ';
        line += std::to_string(*frame.EchoValue);
    }
    return line;
}

} // namespace

std::string DescribeFrame(const ReceivedFrame& frame) {
    std::string line = DescribePacket(frame);
    if (frame.Error.empty()) return line;
    // The smaller of the two sizes keeps the end iterator inside a short frame. A frame of 60
    // bytes shows 48 and then " ...", one of exactly 48 shows them all without dots.
    const Bytes shown(frame.Raw.begin(), frame.Raw.begin() + static_cast<std::ptrdiff_t>(std::min(frame.Raw.size(), HexShown)));
    line += " !! " + frame.Error + " [" + ToHex(shown) + (frame.Raw.size() > HexShown ? " ..." : "") + "]";
    return line;
}

} // namespace QuenTools::Host
