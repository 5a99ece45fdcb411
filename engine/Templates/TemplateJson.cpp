/*
 * Reads optional fields of a JSON object into engine values. Bool, Int, Float, String and Numbers
 * look the field up through Field, return the fallback (or an empty list) when it is absent, and
 * check its type before converting. Vec2, Vec3 and Quat are built on Numbers. A failed check goes
 * through Wrong, whose message names the key but not the place; TemplateReader adds that.
 */
#include "engine/Templates/TemplateJson.h"

#include "engine/Templates/TemplateException.h"

#include <cmath>
#include <cstdint>

namespace TesselEngine::TemplateJson {

namespace {

// A key set to null, and a value that is no object at all, both count as absent, so the readers
// fall back. The pointer aims into object and is valid only as long as that is.
const Json* Field(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void Wrong(const char* key, const char* expected) {
    throw TemplateException(std::string("field \"") + key + "\" must be " + expected);
}

float FiniteFloat(const Json& value, const char* key) {
    if (!value.is_number()) Wrong(key, "a number");
    const double number = value.get<double>();
    // The bound lies a little under the largest float (about 3.4e38), so the cast below cannot
    // overflow.
    if (!std::isfinite(number) || std::fabs(number) > 3.0e38) Wrong(key, "a finite number");
    return static_cast<float>(number);
}

} // namespace

bool Bool(const Json& object, const char* key, bool fallback) {
    const Json* value = Field(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Wrong(key, "true or false");
    return value->get<bool>();
}

int Int(const Json& object, const char* key, int fallback) {
    const Json* value = Field(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_number_integer()) Wrong(key, "an integer");
    const auto number = value->get<int64_t>();
    // Compared while still 64 bits wide: 2147483648 is refused here instead of wrapping in the
    // cast.
    if (number < INT32_MIN || number > INT32_MAX) Wrong(key, "a 32-bit integer");
    return static_cast<int>(number);
}

float Float(const Json& object, const char* key, float fallback) {
    const Json* value = Field(object, key);
    return value == nullptr ? fallback : FiniteFloat(*value, key);
}

std::string String(const Json& object, const char* key, const std::string& fallback) {
    const Json* value = Field(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) Wrong(key, "a string");
    return value->get<std::string>();
}

std::vector<float> Numbers(const Json& object, const char* key, size_t count) {
    const Json* value = Field(object, key);
    if (value == nullptr) return {};
    if (!value->is_array() || value->size() != count) Wrong(key, ("an array of " + std::to_string(count) + " numbers").c_str());
    std::vector<float> numbers;
    for (const auto& item : *value) numbers.push_back(FiniteFloat(item, key));
    return numbers;
}

Vector2 Vec2(const Json& object, const char* key, Vector2 fallback) {
    const auto n = Numbers(object, key, 2);
    // Empty can only mean absent here, since Numbers refuses [] when two numbers are asked for.
    return n.empty() ? fallback : Vector2{n[0], n[1]};
}

Vector3 Vec3(const Json& object, const char* key, Vector3 fallback) {
    const auto n = Numbers(object, key, 3);
    return n.empty() ? fallback : Vector3{n[0], n[1], n[2]};
}

Quaternion Quat(const Json& object, const char* key, Quaternion fallback) {
    const auto n = Numbers(object, key, 4);
    return n.empty() ? fallback : Quaternion{n[0], n[1], n[2], n[3]};
}

} // namespace TesselEngine::TemplateJson
