// Bytes from the host, however they arrive: the frame decoder cuts them in reads of varying size
// and every frame is read as the bridge reads it (type byte, then its fields, texts in both
// forms). Nothing may crash, read past a frame, or allocate without bound.
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "comm/Network/PacketDef/PacketType.h"
#include "comm/Network/Tcp/LengthFieldBasedFrameDecoder.h"
#include "engine/Debug/Console.h"
#include "framework/Core/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using namespace QuenFramework;
using namespace QuenFramework::Network;

namespace {

void ReadFrame(Core::ByteBuffer& frame) {
    Codec::DefaultPacketDeserializer reader(frame);
    try {
        switch (static_cast<PacketDef::PacketType>(reader.ReadByte())) {
        case PacketDef::PacketType::BridgeData:
            (void)reader.ReadInt32();
            (void)reader.ReadString(false);
            break;
        case PacketDef::PacketType::Echo:
        case PacketDef::PacketType::EchoReply:
            (void)reader.ReadInt64();
            break;
        case PacketDef::PacketType::Alive:
        case PacketDef::PacketType::AliveAck:
            break;
        default:
            // The room-server shapes: plain texts and the wider primitives.
            (void)reader.PeakString();
            (void)reader.ReadString(true);
            (void)reader.ReadDouble();
            (void)reader.ReadUInt16();
            break;
        }
    } catch (const Exception&) {
        // A malformed frame: the link would close; the reader must just stay in bounds.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        TesselEngine::Console::SetEcho(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;

    // The first byte picks the read size, as a socket would hand out bytes.
    const size_t readSize = std::max<size_t>(1, data[0]) * 37;
    const std::span<const uint8_t> stream(data + 1, size - 1);

    Core::ByteBuffer received(65536);
    Tcp::LengthFieldBasedFrameDecoder decoder;
    std::vector<Core::ByteBuffer> frames;
    for (size_t at = 0; at < stream.size(); at += readSize) {
        const size_t count = std::min(readSize, stream.size() - at);
        received.EnsureWritableBytes(static_cast<int>(count));
        received.Write(stream, static_cast<int>(at), static_cast<int>(count));
        if (!decoder.Decode(received, frames)) return 0;  // the connection would close
        for (auto& frame : frames) ReadFrame(frame);
        frames.clear();
    }
    return 0;
}
