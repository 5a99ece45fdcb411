// The one IPacketDeserializer of both links: little-endian primitives and the two text forms.
// A multi-byte or text read with fewer bytes readable than it needs raises EndOfStreamException
// and consumes nothing: only a malformed frame gets there, and its reader gives it up.
#pragma once

#include "comm/Network/Codec/IPacketDeserializer.h"

namespace QuenFramework::Network::Codec {

class DefaultPacketDeserializer final : public IPacketDeserializer {
public:
    static constexpr uint8_t StringCompressNone = 0;
    static constexpr uint8_t StringCompressGZip = 1;

    explicit DefaultPacketDeserializer(Core::ByteBuffer& buffer) : _buffer(buffer) {}

    [[nodiscard]] Core::ByteBuffer& Buffer() override { return _buffer; }
    [[nodiscard]] uint8_t PeekByte() override;
    uint8_t ReadByte() override;
    [[nodiscard]] int8_t PeekSByte() override;
    int8_t ReadSByte() override;
    [[nodiscard]] bool PeekBoolean() override;
    bool ReadBoolean() override;
    [[nodiscard]] int16_t PeakInt16() override;
    int16_t ReadInt16() override;
    [[nodiscard]] uint16_t PeakUInt16() override;
    uint16_t ReadUInt16() override;
    [[nodiscard]] int32_t PeakInt32() override;
    int32_t ReadInt32() override;
    [[nodiscard]] uint32_t PeakUInt32() override;
    uint32_t ReadUInt32() override;
    [[nodiscard]] int64_t PeakInt64() override;
    int64_t ReadInt64() override;
    [[nodiscard]] uint64_t PeakUInt64() override;
    uint64_t ReadUInt64() override;
    [[nodiscard]] float PeakFloat() override;
    float ReadFloat() override;
    [[nodiscard]] double PeakDouble() override;
    double ReadDouble() override;
    [[nodiscard]] std::string PeakString() override;
    std::string ReadString(bool closeCompress) override;
    // The flag form: flag 1 is a gzip body, unpacked with a cap; any other flag plain UTF-8.
    std::string ReadStringWithCompress();

private:
    template <typename T>
    [[nodiscard]] T PeakLittleEndian() const;
    template <typename T>
    T ReadLittleEndian();
    // count UTF-8 bytes at the read index as text; invalid sequences become U+FFFD.
    [[nodiscard]] std::string PeakUtf8(int count) const;

    Core::ByteBuffer& _buffer;
};

} // namespace QuenFramework::Network::Codec
