#include "comm/Network/Http/UrlEscape.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework {

namespace {

bool StaysAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (StaysAsIs(c)) {
            out.push_back(ch);
            continue;
        }
        if (c == ' ' && spaceAsPlus) {
            out.push_back('+');
            continue;
        }
        out.push_back('%');
        out.push_back(Hex[c >> 4]);
        out.push_back(Hex[c & 0x0F]);
    }
    return out;
}

} // namespace

std::string UrlEscape::EscapeQuery(std::string_view text) { return Escape(text, true); }

bool UrlEscape::IsPlainPathComponent(std::string_view segment) {
    if (segment == "." || segment == "..") return false;
    for (const char ch : segment) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string UrlEscape::EscapePathSegment(std::string_view segment, const std::string& paramName) {
    if (!IsPlainPathComponent(segment)) throw ArgumentException("Not a plain path component", paramName);
    return Escape(segment, false);
}

std::string UrlEscape::ForLog(std::string_view url) {
    const auto end = url.find_first_of("?#");
    return std::string(url.substr(0, end));
}

} // namespace QuenFramework
