// Decoding of the module's frames into their recorded form.
#include "tools/host_peer/ReceivedFrame.h"

#include "tools/host_peer/FlagText.h"

#include <exception>

namespace QuenTools::Host {

namespace {

// Decodes a frame in stages, keeping whatever was read before a stage failed and noting the
// failure in Error. DecodeModuleFrame picks the decoder by type byte; bridge data then goes from
// flagged text to envelope JSON to the payload, which is itself JSON text inside the envelope.
// Offsets count from the start of the raw frame, so the type byte is at 2.
constexpr std::size_t PacketStart = 2;

// The pointer reaches into the given object and is good only while that object lives unchanged.
const Json* StringMember(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return nullptr;
    return &*it;
}

void DecodeBridgeData(ReceivedFrame& frame) {
    frame.BridgeType = ReadI32(frame.Raw, PacketStart + 1);
    if (!frame.BridgeType) {
        frame.Error = "bridge type cut short";
        return;
    }
    try {
        // The bridge type fills bytes 3 to 6, so the flagged text starts at 7.
        auto text = ReadFlagText(frame.Raw, PacketStart + 5);
        frame.TextFlag = text.Flag;
        frame.Text = std::move(text.Text);
        const std::size_t end = PacketStart + 5 + text.Consumed;
        // Trailing bytes are noted without stopping, so a frame can carry both an Error and a
        // parsed Envelope.
        if (end != frame.Raw.size()) frame.Error = std::to_string(frame.Raw.size() - end) + " bytes after the text";
    } catch (const std::exception& e) {
        // The flag is kept even when its text can't be read; the size check covers a frame that
        // ends right after the bridge type.
        if (frame.Raw.size() > PacketStart + 5) frame.TextFlag = frame.Raw[PacketStart + 5];
        frame.Error = e.what();
        return;
    }
    frame.Envelope = Json::parse(frame.Text, nullptr, false);
    if (frame.Envelope.is_discarded()) {
        frame.Envelope = nullptr;
        // An earlier note about trailing bytes is not overwritten.
        if (frame.Error.empty()) frame.Error = "text is not JSON";
        return;
    }
    const std::string payload = frame.PayloadText();
    if (payload.empty()) return;
    frame.Payload = Json::parse(payload, nullptr, false);
    // A payload that isn't JSON sets no Error; PayloadText still returns it.
    if (frame.Payload.is_discarded()) frame.Payload = nullptr;
}

void DecodeEcho(ReceivedFrame& frame) {
    frame.EchoValue = ReadI64(frame.Raw, PacketStart + 1);
    if (!frame.EchoValue) {
        frame.Error = "echo value cut short";
        return;
    }
    // A full echo frame is 11 bytes: 2 length, 1 type, 8 value.
    if (frame.Raw.size() != PacketStart + 9) frame.Error = std::to_string(frame.Raw.size() - PacketStart - 9) + " bytes after the value";
}

} // namespace

std::string ReceivedFrame::Name() const {
    if (const auto* func = StringMember(Envelope, "func")) return func->get<std::string>();
    if (const auto* op = StringMember(Envelope, "op_name")) return op->get<std::string>();
    return {};
}

std::string ReceivedFrame::PayloadText() const {
    if (const auto* json = StringMember(Envelope, "json")) return json->get<std::string>();
    if (const auto* data = StringMember(Envelope, "data")) return data->get<std::string>();
    return {};
}

ReceivedFrame DecodeModuleFrame(Bytes raw) {
    ReceivedFrame frame;
    frame.Raw = std::move(raw);
    if (frame.Raw.size() <= PacketStart) {
        frame.Error = "empty packet";
        return frame;
    }
    frame.Type = frame.Raw[PacketStart];
    switch (*frame.Type) {
    case static_cast<std::uint8_t>(PacketType::Alive):
    case static_cast<std::uint8_t>(PacketType::AliveAck):
        if (frame.Raw.size() != PacketStart + 1) frame.Error = std::to_string(frame.Raw.size() - PacketStart - 1) + " bytes after the type";
        break;
    case static_cast<std::uint8_t>(PacketType::BridgeData): DecodeBridgeData(frame); break;
    case static_cast<std::uint8_t>(PacketType::Echo):
    case static_cast<std::uint8_t>(PacketType::EchoReply): DecodeEcho(frame); break;
    default: frame.Error = "unknown packet type " + std::to_string(*frame.Type); break;
    }
    return frame;
}

} // namespace QuenTools::Host
