// The preference store's file form, read and written apart from the live store so that a
// damaged file can be looked at without an engine:
//   {"key": {"string": "text"} | {"int": 7} | {"float": 0.5}}
// Non-finite floats are written as the texts "NaN", "Infinity" and "-Infinity", which JSON
// numbers cannot hold.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace TesselEngine {

struct PlayerPrefsFile final {
    using Value = std::variant<std::string, int32_t, float>;
    using Values = std::map<std::string, Value>;

    Values Entries;
    int Skipped = 0;  // entries that hold no value of a known kind (damaged)

    // Nothing when the text is not a JSON object.
    [[nodiscard]] static std::optional<PlayerPrefsFile> Parse(std::string_view text);
    [[nodiscard]] static std::string Write(const Values& values);
};

} // namespace TesselEngine
