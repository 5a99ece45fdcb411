// The log-line text of a host record: "{Field=value, ...}" in declaration order, texts quoted,
// absent values as null; secret fields are left out entirely.
#pragma once

#include "comm/Network/Json/FieldKeys.h"
#include "comm/Network/Json/RecordAccess.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace QuenFramework::Network::Json::Detail {

void AppendSigned(std::string& out, int64_t value);
void AppendUnsigned(std::string& out, uint64_t value);
void AppendFloat(std::string& out, float value);

template <class T>
void AppendValue(std::string& out, const T& value);

class RecordPrinter final {
public:
    explicit RecordPrinter(std::string& out) : _out(out) {}

    template <class F>
    void operator()(std::string_view name, const Keys&, const F& field) {
        if (!_first) _out += ", ";
        _first = false;
        _out += name;
        _out += '=';
        AppendValue(_out, field);
    }

    template <class F>
    void operator()(std::string_view, const Keys&, const F&, SecretField) {}

private:
    std::string& _out;
    bool _first = true;
};

template <class T>
void AppendValue(std::string& out, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (!value) {
            out += "null";
            return;
        }
        AppendValue(out, *value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendSigned(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        AppendUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out += '"';
        out += value;
        out += '"';
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ", ";
            first = false;
            AppendValue(out, element);
        }
        out += ']';
    } else {
        static_assert(HostRecord<T>, "a field of a host record must be a number, flag, text, list or record");
        out += '{';
        RecordPrinter printer(out);
        T::Describe(printer, value);
        out += '}';
    }
}

} // namespace QuenFramework::Network::Json::Detail
