// Byte builders of the writes wrong on purpose.
#include "tools/peer_common/RawWrites.h"

#include "tools/peer_common/LittleEndian.h"

#include <stdexcept>
#include <string>

namespace QuenTools::Peer {

std::vector<Bytes> SplitPieces(const Bytes& frame, const std::vector<std::size_t>& pieceSizes) {
    std::vector<Bytes> pieces;
    std::size_t offset = 0;
    for (const auto size : pieceSizes) {
        if (size == 0 || size > frame.size() - offset) throw std::invalid_argument("split pieces must be non-empty and inside the frame");
        pieces.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(offset), frame.begin() + static_cast<std::ptrdiff_t>(offset + size));
        offset += size;
    }
    if (offset < frame.size()) pieces.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(offset), frame.end());
    return pieces;
}

Bytes Joined(const std::vector<Bytes>& frames) {
    Bytes joined;
    for (const auto& frame : frames) joined.insert(joined.end(), frame.begin(), frame.end());
    return joined;
}

Bytes OversizeLength(std::uint16_t length, const Bytes& body, std::size_t maxLength) {
    if (length <= maxLength) throw std::invalid_argument("length " + std::to_string(length) + " is not oversize");
    Bytes frame;
    frame.reserve(body.size() + 2);
    AppendU16(frame, length);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

Bytes HeadBeforeClose(const Bytes& frame, std::size_t bytesBeforeClose) {
    if (bytesBeforeClose == 0 || bytesBeforeClose >= frame.size()) throw std::invalid_argument("a close in mid-frame needs part of the frame");
    return Bytes(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(bytesBeforeClose));
}

} // namespace QuenTools::Peer
