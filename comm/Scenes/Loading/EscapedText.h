// Messages from the server carry escape sequences ("\n", "\u00e9"); the failure panels show
// them resolved.
#pragma once

#include <string>
#include <string_view>

namespace QuenGame {

// \n \r \t \\ \" \' \0 and \uXXXX (UTF-8 out); an unknown or cut-off sequence stays as written.
[[nodiscard]] std::string ResolveEscapes(std::string_view text);

} // namespace QuenGame
