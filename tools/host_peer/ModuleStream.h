// Cuts the byte stream the module sends into frames: a 16-bit little-endian length counting
// the packet bytes after it, then that many bytes.
#pragma once

#include "tools/host_peer/Wire.h"

#include <cstddef>
#include <optional>

namespace QuenTools::Host {

class ModuleStream final {
public:
    void Append(const std::uint8_t* data, std::size_t size);
    // The next whole frame, length field included; empty until one has fully arrived.
    [[nodiscard]] std::optional<Bytes> NextFrame();
    [[nodiscard]] std::size_t Pending() const { return _bytes.size() - _readIndex; }

private:
    Bytes _bytes;
    std::size_t _readIndex = 0;  // start of the first frame not yet taken
};

} // namespace QuenTools::Host
