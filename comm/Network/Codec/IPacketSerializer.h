// Writes numbers and texts, little-endian and unpadded, at the write index of a ByteBuffer.
#pragma once

#include "framework/Core/ByteBuffer.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace QuenFramework::Network::Codec {

class IPacketSerializer {
public:
    virtual ~IPacketSerializer() = default;

    [[nodiscard]] virtual Core::ByteBuffer& Buffer() = 0;
    virtual void Write(bool value) = 0;
    virtual void Write(uint8_t value) = 0;
    virtual void Write(int8_t value) = 0;
    virtual void Write(std::span<const uint8_t> buffer) = 0;
    virtual void Write(int16_t value) = 0;
    virtual void Write(uint16_t value) = 0;
    virtual void Write(int32_t value) = 0;
    virtual void Write(uint32_t value) = 0;
    virtual void Write(int64_t value) = 0;
    virtual void Write(uint64_t value) = 0;
    virtual void Write(float value) = 0;
    virtual void Write(double value) = 0;
    // closeCompress false: the flag form (flag byte, count, bytes; gzip for long texts);
    // true: the plain form (count, UTF-8 bytes).
    virtual void Write(std::string_view value, bool closeCompress) = 0;
};

} // namespace QuenFramework::Network::Codec
