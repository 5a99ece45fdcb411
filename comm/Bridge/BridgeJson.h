// The one JSON writer of the host link: compact, keys in insertion order, non-ASCII text as
// UTF-8 except U+0085, U+2028 and U+2029, which are escaped like the control characters (the
// host's readers treat them as line breaks).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace QuenFramework::Bridge {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a text is replaced by U+FFFD rather than failing the send.
[[nodiscard]] std::string WriteJson(const Json& value);

} // namespace QuenFramework::Bridge
