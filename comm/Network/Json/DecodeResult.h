// The outcome of decoding one host record: the record, or the text saying why it was refused.
#pragma once

#include "framework/Core/Exceptions.h"

#include <optional>
#include <string>
#include <utility>

namespace QuenFramework::Network::Json {

template <class T>
class DecodeResult final {
public:
    [[nodiscard]] static DecodeResult Success(T value) { return DecodeResult(std::move(value), {}); }
    [[nodiscard]] static DecodeResult Failure(std::string error) { return DecodeResult(std::nullopt, std::move(error)); }

    [[nodiscard]] bool Succeeded() const { return _value.has_value(); }
    explicit operator bool() const { return Succeeded(); }

    // Reading the value of a failed decode is a programming error, not an outcome.
    [[nodiscard]] const T& Value() const& { return Checked(); }
    [[nodiscard]] T& Value() & { return const_cast<T&>(Checked()); }
    [[nodiscard]] T Value() && { return std::move(const_cast<T&>(Checked())); }

    // Empty on success.
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    DecodeResult(std::optional<T> value, std::string error) : _value(std::move(value)), _error(std::move(error)) {}

    const T& Checked() const {
        if (!_value) throw InvalidOperationException("Decode failed: " + _error);
        return *_value;
    }

    std::optional<T> _value;
    std::string _error;
};

} // namespace QuenFramework::Network::Json
