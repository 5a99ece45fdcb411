// Decodes a host record in a test and fails the test, not the process, when it is refused.
#pragma once

#include "comm/API/Json/HostJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace QuenTest {

template <class T>
std::optional<T> DecodeOrFail(const std::string& json) {
    auto result = QuenFramework::API::Json::Decode<T>(json);
    if (!result) {
        ADD_FAILURE() << "refused: " << result.Error();
        return std::nullopt;
    }
    return std::move(result).Value();
}

// One record of a family table: its JSON text with every key, and the field checks.
struct RecordCase {
    const char* name;
    std::function<void()> run;
};

// Decodes `json` as T, runs `check` on it, and expects encoding to give back the same object,
// so every key is read and written under the same spelling.
template <class T, class Check>
RecordCase Case(const char* name, std::string json, Check check) {
    return {name, [json = std::move(json), check] {
        auto record = DecodeOrFail<T>(json);
        if (!record) return;
        check(*record);
        EXPECT_EQ(nlohmann::json::parse(QuenFramework::API::Json::ToJsonText(*record)), nlohmann::json::parse(json));
    }};
}

inline void RunCases(const std::vector<RecordCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

} // namespace QuenTest
