/*
 * Resolves backslash escapes in one pass from left to right, copying everything else unchanged.
 * ResolveEscapes handles the one-letter escapes itself and passes the value of four hex digits to
 * AppendUtf8.
 */
#include "comm/Scenes/Loading/EscapedText.h"

#include <cstdint>

namespace QuenGame {

namespace {

// Four hex digits reach at most 0xFFFF, so three bytes are enough. For example, 0xE9 becomes C3 A9
// and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string ResolveEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[i + 1];
        switch (next) {
        case 'n': out += '\n'; ++i; continue;
        case 'r': out += '\r'; ++i; continue;
        case 't': out += '\t'; ++i; continue;
        // Skipping the second backslash keeps it from starting a new escape: two backslashes and
        // an n give a backslash and an n, not a line break.
        case '\\': out += '\\'; ++i; continue;
        case '"': out += '"'; ++i; continue;
        case '\'': out += '\''; ++i; continue;
        case '0': out += '\0'; ++i; continue;
        default: break;
        }
        // The last digit sits at i + 5 and must exist.
        if (next == 'u' && i + 5 < text.size()) {
            uint32_t cp = 0;
            bool valid = true;
            for (size_t k = i + 2; k < i + 6; ++k) {
                const int v = HexValue(text[k]);
                if (v < 0) valid = false;
                cp = cp * 16 + static_cast<uint32_t>(v < 0 ? 0 : v);
            }
            if (valid) {
                AppendUtf8(out, cp);
                i += 5;
                continue;
            }
        }
        // Only the backslash is copied here; the characters after it go through the loop as
        // ordinary text.
        out += text[i];
    }
    return out;
}

} // namespace QuenGame
