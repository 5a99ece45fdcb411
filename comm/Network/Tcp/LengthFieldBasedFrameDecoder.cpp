/*
 * Peels complete frames off the front of a stream buffer, reading each length in place and moving
 * the read index only once the whole frame has arrived. A stream that ends inside a frame gives
 * true and waits for more bytes. A length out of range gives false, with the frames cut before it
 * already in the list.
 */
#include "comm/Network/Tcp/LengthFieldBasedFrameDecoder.h"

#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Network::Tcp {

using Log::QuenLogger;

bool LengthFieldBasedFrameDecoder::Decode(Core::ByteBuffer& streamBuffer, std::vector<Core::ByteBuffer>& frames) {
    while (streamBuffer.IsReadable()) {
        if (streamBuffer.Length() < _lengthFieldLength) return true;

        const auto* at = streamBuffer.Array().data() + streamBuffer.ReadIndex();
        const int32_t length = at[0] | (at[1] << 8);
        if (length > _maxFrameLength) {
            QuenLogger::Error("TCP stream buffer is invalid, packet is too large, length={0}", length);
            return false;
        }
        if (length < MinFrameLength) {
            QuenLogger::Error("TCP stream buffer is invalid, packet is too small, length={0}", length);
            return false;
        }
        // With 05 00 and two more bytes, 4 < 5 leaves the length field unread, so the next call
        // starts on it again.
        if (streamBuffer.Length() < length) {
            QuenLogger::Warn("TCP stream buffer incomplete, header length={0}, frame length={1}", length, streamBuffer.Length());
            return true;
        }

        // Not Skip: taking a frame must not rewind the indexes under the bytes still pending.
        streamBuffer.SetReadIndex(streamBuffer.ReadIndex() + _lengthFieldLength);
        frames.push_back(streamBuffer.ReadBuffer(length - _lengthFieldLength));
    }
    return true;
}

} // namespace QuenFramework::Network::Tcp
