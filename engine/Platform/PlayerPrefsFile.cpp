/*
 * Turns the preference map into JSON text and back. Each value is wrapped in an object with one
 * member whose key names its kind, so int 1 and float 1 stay distinct after a round trip. Parse
 * drops and counts the entries it cannot read, but gives no result when the text as a whole is not
 * an object.
 */
#include "engine/Platform/PlayerPrefsFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace TesselEngine {

namespace {

using json = nlohmann::json;
using Value = PlayerPrefsFile::Value;

json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Accepts whole numbers as well, so {"float": 1} reads as 1.0f. On failure out is left unchanged.
bool FloatFromJson(const json& j, float& out) {
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    if (!j.is_string()) return false;
    const auto& text = j.get_ref<const std::string&>();
    if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
}

json ToJson(const Value& value) {
    // The double braces build an object with one member; a single pair would give a two-element
    // array.
    if (const auto* s = std::get_if<std::string>(&value)) return {{"string", *s}};
    if (const auto* i = std::get_if<int32_t>(&value)) return {{"int", *i}};
    return {{"float", FloatToJson(std::get<float>(value))}};
}

bool FromJson(const json& entry, Value& out) {
    // With exactly one member the kind is unambiguous; {"int": 7, "float": 1} is refused.
    if (!entry.is_object() || entry.size() != 1) return false;
    const auto it = entry.begin();
    const std::string& kind = it.key();
    const json& value = it.value();
    if (kind == "string" && value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (kind == "int" && value.is_number_integer()) {
        // Large unsigned values are refused before the signed conversion, where
        // 18446744073709551615 would turn into -1 and pass the range test.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        const auto wide = value.get<int64_t>();
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(wide);
        return true;
    }
    float f = 0;
    if (kind == "float" && FloatFromJson(value, f)) {
        out = f;
        return true;
    }
    return false;
}

} // namespace

std::optional<PlayerPrefsFile> PlayerPrefsFile::Parse(std::string_view text) {
    // Malformed text yields a discarded value instead of an exception, and the object test below
    // rejects it.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;
    PlayerPrefsFile file;
    for (const auto& [key, entry] : root.items()) {
        Value value;
        if (!FromJson(entry, value)) {
            ++file.Skipped;
            continue;
        }
        file.Entries.emplace(key, std::move(value));
    }
    return file;
}

std::string PlayerPrefsFile::Write(const Values& values) {
    json root = json::object();
    for (const auto& [key, value] : values) root[key] = ToJson(value);
    // Invalid UTF-8 is written as the replacement character instead of throwing, so one bad string
    // cannot stop a save.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace TesselEngine
