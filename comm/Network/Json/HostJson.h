// Decoding, encoding and log text of host records, all driven by each record's field list.
//
//   auto result = Json::Decode<FarmLandInfo>(payloadText);
//   if (!result) { QuenLogger::Warn("bad payload: {0}", result.Error()); return; }
//   QuenLogger::Info("land {0}", Json::ToString(result.Value()));
//
// Decoding never throws: malformed text, wrong types and overflowing integers come back as
// an error text naming the key.
#pragma once

#include "comm/Network/Json/DecodeResult.h"
#include "comm/Network/Json/JsonDepth.h"
#include "comm/Network/Json/RecordAccess.h"
#include "comm/Network/Json/RecordDecoder.h"
#include "comm/Network/Json/RecordEncoder.h"
#include "comm/Network/Json/RecordText.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace QuenFramework::Network::Json {

// Parses host text after repairing ill-formed UTF-8; nullopt when it is not JSON at all or nests
// deeper than MaxHostJsonDepth (JsonDepth.h).
[[nodiscard]] std::optional<ordered_json> ParseHostJson(std::string_view jsonText);

// Serialises for the host; ill-formed UTF-8 in texts the module filled is replaced, not thrown.
[[nodiscard]] std::string DumpHostJson(const ordered_json& json);

template <HostRecord T>
[[nodiscard]] DecodeResult<T> FromJson(const ordered_json& json) {
    auto record = RecordAccess::Make<T>();
    std::string error;
    if (!Detail::ReadRecord(json, record, std::string(), error)) return DecodeResult<T>::Failure(std::move(error));
    return DecodeResult<T>::Success(std::move(record));
}

template <HostRecord T>
[[nodiscard]] DecodeResult<T> Decode(std::string_view jsonText) {
    auto json = ParseHostJson(jsonText);
    if (!json) return DecodeResult<T>::Failure(NestsAtMost(jsonText) ? std::string("not valid JSON text") : TooDeepText());
    return FromJson<T>(*json);
}

template <HostRecord T>
[[nodiscard]] ordered_json ToJson(const T& record) {
    return Detail::WriteValue(record);
}

template <HostRecord T>
[[nodiscard]] std::string ToJsonText(const T& record) {
    return DumpHostJson(ToJson(record));
}

template <HostRecord T>
[[nodiscard]] std::string ToString(const T& record) {
    std::string text;
    Detail::AppendValue(text, record);
    return text;
}

} // namespace QuenFramework::Network::Json
