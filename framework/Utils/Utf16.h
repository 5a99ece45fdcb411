// The one bridge between the module's UTF-8 text and the UTF-16 units the platform counts:
// lengths, cut points and thresholds that are defined in UTF-16 code units go through here.
// Malformed UTF-8 reads as U+FFFD per maximal bad sequence, as the platform's decoder does;
// unpaired surrogates write as U+FFFD.
//
//   Utf16::Length("a\xF0\x9F\x98\x80")   // 3: 'a' and a surrogate pair
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace QuenFramework::Utils {

class Utf16 final {
public:
    [[nodiscard]] static size_t Length(std::string_view utf8);
    [[nodiscard]] static std::u16string FromUtf8(std::string_view utf8);
    [[nodiscard]] static std::string ToUtf8(std::u16string_view utf16);
};

} // namespace QuenFramework::Utils
