// The bytes of the writes that are wrong on purpose and look the same on every link: a frame
// in pieces, frames run together, an oversize length, a frame cut short before a close.
#pragma once

#include "tools/peer_common/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QuenTools::Peer {

// Pieces of the given sizes, the rest as the last piece; throws std::invalid_argument for an
// empty piece or one that runs past the frame.
[[nodiscard]] std::vector<Bytes> SplitPieces(const Bytes& frame, const std::vector<std::size_t>& pieceSizes);
// The frames back to back.
[[nodiscard]] Bytes Joined(const std::vector<Bytes>& frames);
// A length field followed by `body`; throws std::invalid_argument when `length` is at most `maxLength`.
[[nodiscard]] Bytes OversizeLength(std::uint16_t length, const Bytes& body, std::size_t maxLength);
// The first `bytesBeforeClose` bytes; throws std::invalid_argument unless 0 < bytesBeforeClose < frame size.
[[nodiscard]] Bytes HeadBeforeClose(const Bytes& frame, std::size_t bytesBeforeClose);

} // namespace QuenTools::Peer
