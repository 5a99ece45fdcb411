// The one IPacketSerializer of both links: little-endian primitives and the two text forms.
//
//   ByteBuffer frame(512);
//   DefaultPacketSerializer writer(frame);
//   writer.Write(int32_t{1});
//   writer.Write(std::string_view("abc"), false);   // 00 03 00 61 62 63
#pragma once

#include "comm/Network/Codec/IPacketSerializer.h"

namespace QuenFramework::Network::Codec {

class DefaultPacketSerializer final : public IPacketSerializer {
public:
    static constexpr int StringCompressLength = 8192;  // worst-case UTF-8 size above which texts are gzipped
    static constexpr uint8_t StringCompressNone = 0;
    static constexpr uint8_t StringCompressGZip = 1;

    explicit DefaultPacketSerializer(Core::ByteBuffer& buffer) : _buffer(buffer) {}

    [[nodiscard]] Core::ByteBuffer& Buffer() override { return _buffer; }
    void Write(bool value) override;
    void Write(uint8_t value) override;
    void Write(int8_t value) override;
    // The bytes as they are, without a length.
    void Write(std::span<const uint8_t> buffer) override;
    void Write(int16_t value) override;
    void Write(uint16_t value) override;
    void Write(int32_t value) override;
    void Write(uint32_t value) override;
    void Write(int64_t value) override;
    void Write(uint64_t value) override;
    void Write(float value) override;
    void Write(double value) override;
    // A text whose bytes would not fit the 16-bit count raises OverflowException and writes
    // nothing: a wrapped count would corrupt every later byte of the stream.
    void Write(std::string_view value, bool closeCompress) override;
    void Write(std::span<const uint8_t> buffer, int index, int count);

private:
    template <typename T>
    void WriteLittleEndian(T value);
    void WriteCounted(std::span<const uint8_t> bytes);

    Core::ByteBuffer& _buffer;
};

} // namespace QuenFramework::Network::Codec
