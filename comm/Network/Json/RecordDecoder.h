// Fills a host record from a JSON object by its field list, reporting the first refusal as text.
// Rules: exact keys; an absent key or JSON null leaves the field at its default; unknown keys
// are ignored; integers must fit their field; enumerations keep any integer of their width.
#pragma once

#include "comm/Network/Json/FieldKeys.h"
#include "comm/Network/Json/RecordAccess.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QuenFramework::Network::Json {

using ordered_json = nlohmann::ordered_json;

namespace Detail {

template <class T>
constexpr std::string_view WireTypeName() {
    if constexpr (std::is_enum_v<T>) return WireTypeName<std::underlying_type_t<T>>();
    else if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, int32_t>) return "int32";
    else if constexpr (std::is_same_v<T, int64_t>) return "int64";
    else if constexpr (std::is_same_v<T, uint16_t>) return "uint16";
    else if constexpr (std::is_same_v<T, uint32_t>) return "uint32";
    else if constexpr (std::is_same_v<T, uint64_t>) return "uint64";
    else if constexpr (std::is_same_v<T, float>) return "float32";
    else if constexpr (std::is_same_v<T, std::string>) return "text";
    else if constexpr (IsVector<T>::value) return "list";
    else return "object";
}

[[nodiscard]] std::string WrongType(const std::string& path, std::string_view want, const ordered_json& got);
[[nodiscard]] std::string OutOfRange(const std::string& path, std::string_view want, const ordered_json& got);
[[nodiscard]] std::string NotWhole(const std::string& path, const ordered_json& got);

template <class I>
bool ReadInteger(const ordered_json& json, I& out, const std::string& path, std::string& error) {
    using Limits = std::numeric_limits<I>;
    constexpr auto want = WireTypeName<I>();
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(Limits::max())) return error = OutOfRange(path, want, json), false;
        out = static_cast<I>(value);
        return true;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (value < 0 || static_cast<uint64_t>(value) > static_cast<uint64_t>(Limits::max()))
                return error = OutOfRange(path, want, json), false;
        } else {
            if (value < static_cast<int64_t>(Limits::min()) || value > static_cast<int64_t>(Limits::max()))
                return error = OutOfRange(path, want, json), false;
        }
        out = static_cast<I>(value);
        return true;
    }
    if (json.is_number_float()) {
        const auto value = json.get<double>();
        if (!std::isfinite(value)) return error = OutOfRange(path, want, json), false;
        if (std::trunc(value) != value) return error = NotWhole(path, json), false;
        // Powers of two are exact doubles, so these comparisons cannot round. An integer literal
        // just below int64's range reaches us as the double -2^63, hence the exclusive lower bound
        // (lower - 1 rounds to lower for 64 bits and is exact for narrower fields).
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = std::is_signed_v<I> ? -upper : 0.0;
        const bool below = std::is_signed_v<I> ? value <= lower - 1.0 : value < 0.0;
        if (below || value >= upper) return error = OutOfRange(path, want, json), false;
        if constexpr (std::is_signed_v<I>) out = static_cast<I>(static_cast<int64_t>(value));
        else out = static_cast<I>(static_cast<uint64_t>(value));
        return true;
    }
    error = WrongType(path, want, json);
    return false;
}

template <class T>
bool ReadValue(const ordered_json& json, T& out, const std::string& path, std::string& error);

template <HostRecord R>
bool ReadRecord(const ordered_json& json, R& out, const std::string& path, std::string& error);

template <class T>
bool ReadValue(const ordered_json& json, T& out, const std::string& path, std::string& error) {
    if constexpr (IsOptional<T>::value) {
        using Inner = typename T::value_type;
        if constexpr (HostRecord<Inner>) {
            auto inner = RecordAccess::Make<Inner>();
            if (!ReadValue(json, inner, path, error)) return false;
            out = std::move(inner);
        } else {
            Inner inner{};
            if (!ReadValue(json, inner, path, error)) return false;
            out = std::move(inner);
        }
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return error = WrongType(path, "boolean", json), false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(json, raw, path, error)) return false;
        out = static_cast<T>(raw);  // values without a member are kept as they came
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, out, path, error);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!json.is_number()) return error = WrongType(path, "float32", json), false;
        const auto value = json.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return error = OutOfRange(path, "float32", json), false;
        out = static_cast<float>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return error = WrongType(path, "text", json), false;
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!json.is_array()) return error = WrongType(path, "list", json), false;
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const auto& item = json[i];
            auto element = [] {
                if constexpr (HostRecord<Element>) return RecordAccess::Make<Element>();
                else return Element{};
            }();
            if (!item.is_null() && !ReadValue(item, element, path + "[" + std::to_string(i) + "]", error)) return false;
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    } else {
        static_assert(HostRecord<T>, "a field of a host record must be a number, flag, text, list or record");
        return ReadRecord(json, out, path, error);
    }
}

// Visits the fields of one record, reading each from its key in `object`.
class RecordDecoder final {
public:
    RecordDecoder(const ordered_json& object, std::string pathPrefix)
        : _object(object), _pathPrefix(std::move(pathPrefix)) {}

    template <class F>
    void operator()(std::string_view, const Keys& keys, F& field) {
        if (!_error.empty()) return;
        std::string_view key;
        const ordered_json* value = Find(keys, key);
        if (value == nullptr) return;
        (void)ReadValue(*value, field, _pathPrefix + std::string(key), _error);
    }

    template <class F>
    void operator()(std::string_view name, const Keys& keys, F& field, SecretField) {
        (*this)(name, keys, field);
    }

    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    // The last non-null value under any of the field's keys, in the object's own order.
    const ordered_json* Find(const Keys& keys, std::string_view& foundKey) const {
        const ordered_json* found = nullptr;
        for (const auto& [key, value] : _object.items()) {
            if (value.is_null() || !keys.Matches(key)) continue;
            found = &value;
            foundKey = key;
        }
        return found;
    }

    const ordered_json& _object;
    std::string _pathPrefix;
    std::string _error;
};

template <HostRecord R>
bool ReadRecord(const ordered_json& json, R& out, const std::string& path, std::string& error) {
    if (!json.is_object()) return error = WrongType(path, "object", json), false;
    RecordDecoder decoder(json, path.empty() ? std::string() : path + ".");
    R::Describe(decoder, out);
    if (decoder.Error().empty()) return true;
    error = decoder.Error();
    return false;
}

} // namespace Detail

} // namespace QuenFramework::Network::Json
