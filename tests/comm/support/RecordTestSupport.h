// Decodes a host record in a test and fails the test, not the process, when it is refused.
#pragma once

#include "comm/Network/Json/HostJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace QuenTest {

template <class T>
std::optional<T> DecodeOrFail(const std::string& json) {
    auto result = QuenFramework::Network::Json::Decode<T>(json);
    if (!result) {
        ADD_FAILURE() << "refused: " << result.Error();
        return std::nullopt;
    }
    return std::move(result).Value();
}

// True when every key of `part`, at any depth, is in `whole` with the same value.
inline bool Contains(const nlohmann::json& whole, const nlohmann::json& part) {
    if (part.is_object()) {
        if (!whole.is_object()) return false;
        for (const auto& [key, value] : part.items()) {
            if (!whole.contains(key) || !Contains(whole.at(key), value)) return false;
        }
        return true;
    }
    if (part.is_array()) {
        if (!whole.is_array() || whole.size() != part.size()) return false;
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (!Contains(whole[i], part[i])) return false;
        }
        return true;
    }
    return whole == part;
}

// One record of a family table: its JSON text with every key, and the field checks.
struct RecordCase {
    const char* name;
    std::function<void()> run;
};

// Decodes `json` as T, runs `check` on it, and expects the encoded record to hold every key
// and value of `json`, so every key is read and written under the same spelling.
template <class T, class Check>
RecordCase Case(const char* name, std::string json, Check check) {
    return {name, [json = std::move(json), check] {
        auto record = DecodeOrFail<T>(json);
        if (!record) return;
        check(*record);
        const auto encoded = nlohmann::json::parse(QuenFramework::Network::Json::ToJsonText(*record));
        EXPECT_TRUE(Contains(encoded, nlohmann::json::parse(json))) << "encoded as " << encoded.dump();
    }};
}

inline void RunCases(const std::vector<RecordCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

} // namespace QuenTest
