// The four JSON envelopes that travel as BridgeData texts. "json" and "data" hold JSON text as
// a string value, so a payload is written to text first and then escaped into the envelope.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace QuenTools::Host {

using Json = nlohmann::ordered_json;

// A payload as its text: a JSON string stands for its own characters (so "2" sends the bare
// text 2 and "{}" the empty object); anything else is written as compact JSON.
[[nodiscard]] std::string PayloadText(const Json& payload);

[[nodiscard]] std::string CppRequestText(std::string_view func, std::string_view json);
[[nodiscard]] std::string CppResponseText(int result, std::string_view func, std::string_view json);
[[nodiscard]] std::string FromNativeOpText(std::string_view opName, int result, std::string_view data);
[[nodiscard]] std::string ToNativeOpText(std::string_view opName, std::string_view data);

// Compact JSON, invalid UTF-8 replaced rather than thrown on.
[[nodiscard]] std::string DumpCompact(const Json& value);

// The answer name of a request: "on" + the name with its first letter in upper case.
[[nodiscard]] std::string AnswerName(std::string_view requestFunc);

} // namespace QuenTools::Host
