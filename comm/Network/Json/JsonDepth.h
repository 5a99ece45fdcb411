// How deep host JSON may nest. Every record the host sends nests a handful of levels; a text
// nested far deeper would only make the reader build (and later free) a tree for nothing, so it
// is refused before any tree is built.
//
//   if (!Json::NestsAtMost(text, Json::MaxHostJsonDepth)) throw InvalidDataException(Json::TooDeepText());
#pragma once

#include <string>
#include <string_view>

namespace QuenFramework::Network::Json {

inline constexpr int MaxHostJsonDepth = 128;

// Whether no array or object in text lies more than maxDepth levels deep (the outermost one is
// level 1); brackets inside strings do not count. One pass, nothing allocated. Text that is no
// JSON at all passes, for the reader to refuse.
[[nodiscard]] bool NestsAtMost(std::string_view text, int maxDepth = MaxHostJsonDepth);

// The error text of a refused text.
[[nodiscard]] std::string TooDeepText(int maxDepth = MaxHostJsonDepth);

} // namespace QuenFramework::Network::Json
