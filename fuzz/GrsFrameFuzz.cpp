// Bytes from the room server, however they arrive: the frame decoder cuts them in reads of
// varying size, each frame's header is read as the transport reads it, and its payload is read
// into the record of its code's handler, as the client's codec loop does. Nothing may crash,
// read past a frame, or allocate without bound.
#include "comm/API/GRSResponse/MaskedBallGrsResponse.h"
#include "comm/GrsClient/GrsDataHandlerHolder.h"
#include "comm/GrsClient/GrsFrameHeader.h"
#include "comm/GrsClient/GrsPacketType.h"
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "comm/Network/Tcp/LengthFieldBasedFrameDecoder.h"
#include "engine/Debug/Console.h"
#include "framework/Core/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using namespace QuenFramework;

namespace {

const GrsClient::GrsDataHandlerHolder& Handlers() {
    static const GrsClient::GrsDataHandlerHolder holder("API.GRSResponse", 1, API::GRSResponse::MaskedBallGrsResponse::HandlerClasses());
    return holder;
}

void ReadFrame(Core::ByteBuffer& frame) {
    Network::Codec::DefaultPacketDeserializer reader(frame);
    try {
        const auto header = GrsClient::ReadGrsFrameHeader(reader);
        if (header.PacketType != static_cast<uint8_t>(GrsClient::GrsPacketType::Data)) return;
        const auto* handler = Handlers().GetHandler(GrsClient::GrsMsgTypeName(header.MsgType));
        if (handler == nullptr) return;
        auto payload = Handlers().CreatePayload(handler->ParamInfos().back());
        if (payload != nullptr) payload->Deserialize(reader);
    } catch (const Exception&) {
        // A header cut short closes the link; a payload cut short loses its message.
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
    Network::Tcp::LengthFieldBasedFrameDecoder decoder;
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
