// The byte buffers of the test peers' links and their hex text for logs and tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QuenTools::Peer {

using Bytes = std::vector<std::uint8_t>;

// "01 00 AB": upper-case pairs separated by single spaces.
[[nodiscard]] std::string ToHex(const Bytes& bytes);
// Accepts pairs with or without spaces; throws std::invalid_argument on anything else.
[[nodiscard]] Bytes FromHex(std::string_view hex);

} // namespace QuenTools::Peer
