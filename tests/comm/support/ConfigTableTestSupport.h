// Small helpers for the configuration-table tests: table files built from snippets and the text
// of the error a call raises.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace QuenTest {

// A table file with the given token and body.
inline std::string TablesFile(const std::string& body, const std::string& token = "1") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables token=\"" + token + "\">" + body + "</tables>";
}

// The message of the E that action raises; a test failure when it raises nothing or another kind.
template <typename E>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& error) {
        return error.Message();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "another error: " << other.what();
        return {};
    }
    ADD_FAILURE() << "no error";
    return {};
}

} // namespace QuenTest
