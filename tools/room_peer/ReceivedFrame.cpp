// Decoding the module's frames: the header, then the payload of each code the module sends.
#include "tools/room_peer/ReceivedFrame.h"

namespace QuenTools::Room {

namespace {

void NoteError(ReceivedFrame& frame, std::string error) {
    if (frame.Error.empty()) frame.Error = std::move(error);
}

std::string SizeError(std::uint16_t code, std::size_t size, std::size_t expected) {
    return "payload of " + CodeText(code) + " is " + std::to_string(size) + " bytes, not " + std::to_string(expected);
}

// Reads the header; false when the frame ends inside it.
bool DecodeHeader(ReceivedFrame& frame) {
    const Bytes& raw = frame.Raw;
    frame.Length = ReadU16(raw, 0).value_or(0);
    if (frame.Length != raw.size()) NoteError(frame, "length field " + std::to_string(frame.Length) + " for " + std::to_string(raw.size()) + " bytes");
    frame.Reserved = ReadU8(raw, 2);
    frame.PacketType = ReadU8(raw, 3);
    frame.Code = ReadU16(raw, 4);
    frame.SessionId = ReadU64(raw, 6);
    frame.TextLength = ReadU16(raw, 14);
    if (!frame.TextLength) {
        NoteError(frame, "frame of " + std::to_string(raw.size()) + " bytes is shorter than its header");
        return false;
    }
    const std::size_t textEnd = HeaderSize + *frame.TextLength;
    if (textEnd > raw.size()) {
        NoteError(frame, "text of " + std::to_string(*frame.TextLength) + " bytes passes the frame's end");
        return false;
    }
    frame.Text.assign(raw.begin() + HeaderSize, raw.begin() + static_cast<std::ptrdiff_t>(textEnd));
    frame.Payload.assign(raw.begin() + static_cast<std::ptrdiff_t>(textEnd), raw.end());
    if (*frame.Reserved != 0) NoteError(frame, "reserved byte " + std::to_string(*frame.Reserved) + " is not 0");
    if (*frame.PacketType != 0) NoteError(frame, "packet type " + std::to_string(*frame.PacketType) + " is not Data 0");
    if (*frame.TextLength != 0) NoteError(frame, "text of " + std::to_string(*frame.TextLength) + " bytes where the module writes none");
    return true;
}

void DecodePayload(ReceivedFrame& frame) {
    const Bytes& p = frame.Payload;
    const std::uint16_t code = *frame.Code;
    const auto expect = [&](std::size_t size) {
        if (p.size() == size) return true;
        NoteError(frame, SizeError(code, p.size(), size));
        return false;
    };
    switch (code) {
    case Code::Register:
        if (expect(17)) frame.Decoded = RegisterRequest{*ReadI32(p, 0), p[4], *ReadU64(p, 5), *ReadU32(p, 13)};
        return;
    case Code::Walk:
        if (expect(19)) frame.Decoded = WalkUpdate{p[0] != 0, p[1], *ReadI32(p, 2), *ReadI32(p, 6), *ReadI32(p, 10), *ReadI32(p, 14), p[18] != 0};
        return;
    case Code::SeatRequest:
        if (expect(5)) frame.Decoded = SeatRequest{p[0], *ReadU32(p, 1)};
        return;
    case Code::ActionRequest:
        if (expect(3)) frame.Decoded = ActionRequest{*ReadU16(p, 0), p[2]};
        return;
    case Code::Alive:
    case Code::AliveAck:
        expect(0);
        return;
    default:
        NoteError(frame, "message code " + CodeText(code) + " is not one the module sends");
        return;
    }
}

} // namespace

ReceivedFrame DecodeModuleFrame(Bytes raw) {
    ReceivedFrame frame;
    frame.Raw = std::move(raw);
    if (!DecodeHeader(frame)) return frame;
    DecodePayload(frame);
    return frame;
}

} // namespace QuenTools::Room
