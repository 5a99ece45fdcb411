// The record fuzzers' check: text that decodes as a record encodes to text that decodes to the
// same record; text that does not decode says why.
#pragma once

#include "comm/Network/Json/HostJson.h"

#include <string_view>

namespace QuenFuzz {

template <class T>
void Exercise(std::string_view text) {
    namespace Json = QuenFramework::Network::Json;
    auto decoded = Json::Decode<T>(text);
    if (!decoded) {
        if (decoded.Error().empty()) __builtin_trap();
        return;
    }
    (void)Json::ToString(decoded.Value());
    const auto encoded = Json::ToJsonText(decoded.Value());
    auto again = Json::Decode<T>(encoded);
    if (!again || Json::ToJsonText(again.Value()) != encoded) __builtin_trap();
}

template <class... T>
void ExerciseAll(std::string_view text) {
    (Exercise<T>(text), ...);
}

using Family = void (*)(std::string_view);

} // namespace QuenFuzz
