// Cuts a TCP byte stream into frames.
#pragma once

#include "framework/Core/ByteBuffer.h"

#include <vector>

namespace QuenFramework::Network::Tcp {

class ITcpFrameDecoder {
public:
    virtual ~ITcpFrameDecoder() = default;
    // Appends every complete frame of buffer to frames and consumes it; a partial frame stays.
    // False when the stream cannot be framed any more (the connection must close).
    virtual bool Decode(Core::ByteBuffer& buffer, std::vector<Core::ByteBuffer>& frames) = 0;
};

} // namespace QuenFramework::Network::Tcp
