// Frame cutting of the module's stream, compacting the buffer once taken frames pile up.
#include "tools/host_peer/ModuleStream.h"

namespace QuenTools::Host {

// Bytes collect at the back while whole frames are copied out from a moving read index, so one
// append may finish several frames or none.
void ModuleStream::Append(const std::uint8_t* data, std::size_t size) {
    // Waiting until half the buffer is taken means an erase moves no more bytes than it drops.
    if (_readIndex > 0 && _readIndex * 2 >= _bytes.size()) {
        _bytes.erase(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(_readIndex));
        _readIndex = 0;
    }
    _bytes.insert(_bytes.end(), data, data + size);
}

std::optional<Bytes> ModuleStream::NextFrame() {
    const auto length = ReadU16(_bytes, _readIndex);
    if (!length) return std::nullopt;
    // Length 5 makes a frame of 7 bytes; with 6 pending nothing is consumed.
    const std::size_t frameSize = 2 + static_cast<std::size_t>(*length);
    if (Pending() < frameSize) return std::nullopt;
    const auto begin = _bytes.begin() + static_cast<std::ptrdiff_t>(_readIndex);
    Bytes frame(begin, begin + static_cast<std::ptrdiff_t>(frameSize));
    _readIndex += frameSize;
    return frame;
}

} // namespace QuenTools::Host
