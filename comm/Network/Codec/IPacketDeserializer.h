// Reads numbers and texts, little-endian and unpadded, from the read index of a ByteBuffer.
// Peek/Peak leave the bytes; Read consumes them.
#pragma once

#include "framework/Core/ByteBuffer.h"

#include <cstdint>
#include <string>

namespace QuenFramework::Network::Codec {

class IPacketDeserializer {
public:
    virtual ~IPacketDeserializer() = default;

    [[nodiscard]] virtual Core::ByteBuffer& Buffer() = 0;
    [[nodiscard]] virtual uint8_t PeekByte() = 0;
    virtual uint8_t ReadByte() = 0;
    [[nodiscard]] virtual int8_t PeekSByte() = 0;
    virtual int8_t ReadSByte() = 0;
    [[nodiscard]] virtual bool PeekBoolean() = 0;
    virtual bool ReadBoolean() = 0;
    [[nodiscard]] virtual int16_t PeakInt16() = 0;
    virtual int16_t ReadInt16() = 0;
    [[nodiscard]] virtual uint16_t PeakUInt16() = 0;
    virtual uint16_t ReadUInt16() = 0;
    [[nodiscard]] virtual int32_t PeakInt32() = 0;
    virtual int32_t ReadInt32() = 0;
    [[nodiscard]] virtual uint32_t PeakUInt32() = 0;
    virtual uint32_t ReadUInt32() = 0;
    [[nodiscard]] virtual int64_t PeakInt64() = 0;
    virtual int64_t ReadInt64() = 0;
    [[nodiscard]] virtual uint64_t PeakUInt64() = 0;
    virtual uint64_t ReadUInt64() = 0;
    [[nodiscard]] virtual float PeakFloat() = 0;
    virtual float ReadFloat() = 0;
    [[nodiscard]] virtual double PeakDouble() = 0;
    virtual double ReadDouble() = 0;
    // The plain form (16-bit count, UTF-8 bytes), not consumed.
    [[nodiscard]] virtual std::string PeakString() = 0;
    // closeCompress false: the flag form; true: the plain form.
    virtual std::string ReadString(bool closeCompress) = 0;
};

} // namespace QuenFramework::Network::Codec
