// Cuts the byte stream the module sends into frames: a 16-bit little-endian length counting
// the whole frame, its own 2 bytes included, then the rest of the frame.
#pragma once

#include "tools/room_peer/Wire.h"

#include <cstddef>
#include <optional>
#include <string>

namespace QuenTools::Room {

class FrameStream final {
public:
    void Append(const std::uint8_t* data, std::size_t size);
    // The next whole frame, length field included; empty until one has fully arrived or once
    // the stream is broken.
    [[nodiscard]] std::optional<Bytes> NextFrame();
    // Set when a length field cannot start a frame (below 2 or above 65533); no frame can be
    // cut after it.
    [[nodiscard]] const std::string& Broken() const { return _broken; }
    [[nodiscard]] std::size_t Pending() const { return _bytes.size() - _readIndex; }

private:
    Bytes _bytes;
    std::size_t _readIndex = 0;  // start of the first frame not yet taken
    std::string _broken;
};

} // namespace QuenTools::Room
