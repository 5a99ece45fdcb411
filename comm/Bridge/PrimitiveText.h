// Converts the bare text of a host operation's payload to a primitive value, the way the host
// writes them: plain decimal numbers ("2", "-15", "0.5"), "True"/"False" in any letter case, a
// character as a text of exactly one UTF-16 unit. Surrounding white space is allowed.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>

namespace QuenFramework::Bridge {

// The value as `type` (int32_t, int64_t, double, float, bool, uint8_t, int8_t, char16_t,
// int16_t, uint16_t, uint32_t, uint64_t); an absent text gives 0 or false, and for char16_t
// fails. A text that does not convert throws FormatException or OverflowException. An empty
// std::any when `type` is none of these.
[[nodiscard]] std::any ConvertPrimitive(const std::optional<std::string>& text, std::type_index type);

} // namespace QuenFramework::Bridge
