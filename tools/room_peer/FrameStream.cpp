// Frame cutting of the module's stream, compacting the buffer once taken frames pile up.
#include "tools/room_peer/FrameStream.h"

namespace QuenTools::Room {

void FrameStream::Append(const std::uint8_t* data, std::size_t size) {
    if (_readIndex > 0 && _readIndex * 2 >= _bytes.size()) {
        _bytes.erase(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(_readIndex));
        _readIndex = 0;
    }
    _bytes.insert(_bytes.end(), data, data + size);
}

std::optional<Bytes> FrameStream::NextFrame() {
    if (!_broken.empty()) return std::nullopt;
    const auto length = ReadU16(_bytes, _readIndex);
    if (!length) return std::nullopt;
    if (*length < 2 || *length > MaxFrameLength) {
        _broken = "length field " + std::to_string(*length) + " cannot start a frame";
        return std::nullopt;
    }
    if (Pending() < *length) return std::nullopt;
    const auto begin = _bytes.begin() + static_cast<std::ptrdiff_t>(_readIndex);
    Bytes frame(begin, begin + *length);
    _readIndex += *length;
    return frame;
}

} // namespace QuenTools::Room
