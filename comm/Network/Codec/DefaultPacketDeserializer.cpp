#include "comm/Network/Codec/DefaultPacketDeserializer.h"

#include "framework/Core/Exceptions.h"
#include "framework/Extension/ByteExtension.h"
#include "framework/Utils/GZipUtils.h"

#include <bit>
#include <cstring>

namespace QuenFramework::Network::Codec {

template <typename T>
T DefaultPacketDeserializer::PeakLittleEndian() const {
    static_assert(std::endian::native == std::endian::little, "the wire order is the host's order");
    if (_buffer.Length() < static_cast<int>(sizeof(T))) throw EndOfStreamException();
    T value{};
    std::memcpy(&value, _buffer.Array().data() + _buffer.ReadIndex(), sizeof(T));
    return value;
}

template <typename T>
T DefaultPacketDeserializer::ReadLittleEndian() {
    const T value = PeakLittleEndian<T>();
    _buffer.Skip(static_cast<int>(sizeof(T)));
    return value;
}

uint8_t DefaultPacketDeserializer::PeekByte() { return _buffer.PeakByte(); }
uint8_t DefaultPacketDeserializer::ReadByte() { return _buffer.ReadByte(); }
int8_t DefaultPacketDeserializer::PeekSByte() { return static_cast<int8_t>(_buffer.PeakByte()); }
int8_t DefaultPacketDeserializer::ReadSByte() { return static_cast<int8_t>(_buffer.ReadByte()); }
bool DefaultPacketDeserializer::PeekBoolean() { return _buffer.PeakByte() != 0; }
bool DefaultPacketDeserializer::ReadBoolean() { return _buffer.ReadByte() != 0; }
int16_t DefaultPacketDeserializer::PeakInt16() { return PeakLittleEndian<int16_t>(); }
int16_t DefaultPacketDeserializer::ReadInt16() { return ReadLittleEndian<int16_t>(); }
uint16_t DefaultPacketDeserializer::PeakUInt16() { return PeakLittleEndian<uint16_t>(); }
uint16_t DefaultPacketDeserializer::ReadUInt16() { return ReadLittleEndian<uint16_t>(); }
int32_t DefaultPacketDeserializer::PeakInt32() { return PeakLittleEndian<int32_t>(); }
int32_t DefaultPacketDeserializer::ReadInt32() { return ReadLittleEndian<int32_t>(); }
uint32_t DefaultPacketDeserializer::PeakUInt32() { return PeakLittleEndian<uint32_t>(); }
uint32_t DefaultPacketDeserializer::ReadUInt32() { return ReadLittleEndian<uint32_t>(); }
int64_t DefaultPacketDeserializer::PeakInt64() { return PeakLittleEndian<int64_t>(); }
int64_t DefaultPacketDeserializer::ReadInt64() { return ReadLittleEndian<int64_t>(); }
uint64_t DefaultPacketDeserializer::PeakUInt64() { return PeakLittleEndian<uint64_t>(); }
uint64_t DefaultPacketDeserializer::ReadUInt64() { return ReadLittleEndian<uint64_t>(); }
float DefaultPacketDeserializer::PeakFloat() { return PeakLittleEndian<float>(); }
float DefaultPacketDeserializer::ReadFloat() { return ReadLittleEndian<float>(); }
double DefaultPacketDeserializer::PeakDouble() { return PeakLittleEndian<double>(); }
double DefaultPacketDeserializer::ReadDouble() { return ReadLittleEndian<double>(); }

std::string DefaultPacketDeserializer::PeakUtf8(int count) const {
    if (_buffer.Length() < count) throw EndOfStreamException();
    return Extension::ByteExtension::ToUTF8String(_buffer.Array(), _buffer.ReadIndex(), count);
}

std::string DefaultPacketDeserializer::PeakString() {
    const int count = PeakUInt16();
    if (_buffer.Length() < 2 + count) throw EndOfStreamException();
    return Extension::ByteExtension::ToUTF8String(_buffer.Array(), _buffer.ReadIndex() + 2, count);
}

std::string DefaultPacketDeserializer::ReadString(bool closeCompress) {
    if (!closeCompress) return ReadStringWithCompress();
    const int count = PeakUInt16();
    if (_buffer.Length() < 2 + count) throw EndOfStreamException();
    _buffer.Skip(2);
    auto text = PeakUtf8(count);
    _buffer.Skip(count);
    return text;
}

std::string DefaultPacketDeserializer::ReadStringWithCompress() {
    if (_buffer.Length() < 3) throw EndOfStreamException();
    const auto* at = _buffer.Array().data() + _buffer.ReadIndex();
    const int count = at[1] | (at[2] << 8);
    // A body shorter than its count is a cut frame, gzip or not.
    if (_buffer.Length() < 3 + count) throw EndOfStreamException();
    const uint8_t flag = _buffer.ReadByte();
    _buffer.Skip(2);
    if (flag == StringCompressGZip) {
        const auto body = _buffer.ReadSpan(count);
        if (_buffer.Length() == 0) _buffer.Reset();  // as Skip does when the last bytes are read
        return Utils::GZipUtils::Decompress(body, Utils::Encoding::UTF8);  // capped
    }
    auto text = PeakUtf8(count);
    _buffer.Skip(count);
    return text;
}

} // namespace QuenFramework::Network::Codec
