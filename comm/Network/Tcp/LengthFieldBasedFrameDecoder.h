// Frames of a 16-bit little-endian length L that counts its own 2 bytes, then L - 2 bytes.
//
//   LengthFieldBasedFrameDecoder decoder;
//   std::vector<ByteBuffer> frames;
//   if (!decoder.Decode(received, frames)) connection.Close();
//
// Keeps no state between calls: pending bytes stay in the caller's buffer. A length above
// 65533 is invalid, and so is one below 3, which leaves no room for the packet's type byte.
#pragma once

#include "comm/Network/Tcp/ITcpFrameDecoder.h"

#include <cstdint>

namespace QuenFramework::Network::Tcp {

class LengthFieldBasedFrameDecoder final : public ITcpFrameDecoder {
public:
    static constexpr int32_t MinFrameLength = 3;  // the length field and one packet byte

    bool Decode(Core::ByteBuffer& streamBuffer, std::vector<Core::ByteBuffer>& frames) override;

private:
    int32_t _lengthFieldLength = 2;
    int32_t _maxFrameLength = 0xFFFD;
};

} // namespace QuenFramework::Network::Tcp
