// Hides the user's session in log lines: the value of every "session_id" and "_session" key is
// replaced by *** wherever the key stands, also inside JSON texts carried as escaped string
// values (the envelopes' "json" and "data"), at any depth of escaping. Works on the raw text, so
// a malformed text is masked too; an unterminated value is masked to the end.
#pragma once

#include <string>
#include <string_view>

namespace QuenFramework::Bridge {

[[nodiscard]] std::string MaskSessionValues(std::string_view text);

} // namespace QuenFramework::Bridge
