// Writes a host record as the JSON object the host reads: every keyed field under its first key,
// enumerations as integers, absent texts, lists and records left out.
#pragma once

#include "comm/Network/Json/FieldKeys.h"
#include "comm/Network/Json/RecordAccess.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace QuenFramework::Network::Json::Detail {

template <class T>
nlohmann::ordered_json WriteValue(const T& value);

class RecordEncoder final {
public:
    explicit RecordEncoder(nlohmann::ordered_json& object) : _object(object) {}

    template <class F>
    void operator()(std::string_view, const Keys& keys, const F& field) {
        if constexpr (IsOptional<F>::value) {
            if (!field) return;
        }
        _object[std::string(keys.Primary())] = WriteValue(field);
    }

    template <class F>
    void operator()(std::string_view name, const Keys& keys, const F& field, SecretField) {
        (*this)(name, keys, field);
    }

private:
    nlohmann::ordered_json& _object;
};

template <class T>
nlohmann::ordered_json WriteValue(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value ? WriteValue(*value) : nlohmann::ordered_json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& element : value) list.push_back(WriteValue(element));
        return list;
    } else {
        static_assert(HostRecord<T>, "a field of a host record must be a number, flag, text, list or record");
        auto object = nlohmann::ordered_json::object();
        RecordEncoder encoder(object);
        T::Describe(encoder, value);
        return object;
    }
}

} // namespace QuenFramework::Network::Json::Detail
