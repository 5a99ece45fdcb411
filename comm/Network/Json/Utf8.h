// Repairs ill-formed UTF-8 before host text reaches the JSON reader, which would reject it whole.
#pragma once

#include <string>
#include <string_view>

namespace QuenFramework::Network::Json {

// Every maximal ill-formed subsequence becomes one U+FFFD; well-formed text comes back unchanged.
[[nodiscard]] std::string SanitizeUtf8(std::string_view text);

} // namespace QuenFramework::Network::Json
