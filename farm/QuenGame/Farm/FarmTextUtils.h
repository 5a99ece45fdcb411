// Outside text (user names, remarks) made safe for the farm's rich texts: a zero-width space
// after every '<' and '[' keeps the text's own characters from opening a colour, size or quad
// tag or an inline sprite, while it still reads the same.
#pragma once

#include <string>
#include <string_view>

namespace QuenGame::Farm {

[[nodiscard]] inline std::string EscapeRichText(std::string_view text) {
    static constexpr std::string_view ZeroWidthSpace = "\xE2\x80\x8B";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped.push_back(c);
        if (c == '<' || c == '[') escaped.append(ZeroWidthSpace);
    }
    return escaped;
}

} // namespace QuenGame::Farm
