// The URL escaping of the HTTP service and the URL builders, and the form of a URL fit for logs.
//
//   UrlEscape::EscapeQuery("a b&c")        -> "a+b%26c"
//   UrlEscape::EscapePathSegment("x y.png") -> "x%20y.png"; "../x" raises ArgumentException
//   UrlEscape::ForLog("https://h/p?json=..") -> "https://h/p"
#pragma once

#include <string>
#include <string_view>

namespace QuenFramework {

class UrlEscape final {
public:
    UrlEscape() = delete;

    // Query keys and values, on the UTF-8 bytes: letters, digits and "-_.~" stay, a space
    // becomes "+", every other byte "%" and two upper-case hexadecimal digits.
    [[nodiscard]] static std::string EscapeQuery(std::string_view text);

    // One path segment named by a server (a file name, an id): it must not hold "/" or "\\",
    // be "." or "..", or hold control characters (ArgumentException naming paramName);
    // the rest is percent-escaped as in EscapeQuery but with a space as "%20".
    [[nodiscard]] static std::string EscapePathSegment(std::string_view segment, const std::string& paramName);

    // Whether a server-named text is one plain path component (the checks above).
    [[nodiscard]] static bool IsPlainPathComponent(std::string_view segment);

    // The URL without its query and fragment: the query carries the session id.
    [[nodiscard]] static std::string ForLog(std::string_view url);
};

} // namespace QuenFramework
