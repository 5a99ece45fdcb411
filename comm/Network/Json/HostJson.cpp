#include "comm/Network/Json/HostJson.h"

#include "comm/Network/Json/JsonDepth.h"
#include "comm/Network/Json/Utf8.h"
#include "framework/Utils/Encoding.h"

#include <array>
#include <charconv>

namespace QuenFramework::Network::Json {

std::optional<ordered_json> ParseHostJson(std::string_view jsonText) {
    if (!NestsAtMost(jsonText)) return std::nullopt;
    // Well-formed text, the usual case, is read where it lies.
    std::string repaired;
    if (!Utils::IsWellFormedUtf8(jsonText)) {
        repaired = SanitizeUtf8(jsonText);
        jsonText = repaired;
    }
    auto json = ordered_json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string DumpHostJson(const ordered_json& json) {
    return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

namespace Detail {

namespace {

std::string Subject(const std::string& path) {
    return path.empty() ? std::string("record") : "\"" + path + "\"";
}

std::string Shown(const ordered_json& value) {
    return DumpHostJson(value);
}

} // namespace

std::string WrongType(const std::string& path, std::string_view want, const ordered_json& got) {
    return Subject(path) + ": expected " + std::string(want) + ", got " + got.type_name();
}

std::string OutOfRange(const std::string& path, std::string_view want, const ordered_json& got) {
    return Subject(path) + ": " + Shown(got) + " does not fit " + std::string(want);
}

std::string NotWhole(const std::string& path, const ordered_json& got) {
    return Subject(path) + ": " + Shown(got) + " is not a whole number";
}

void AppendSigned(std::string& out, int64_t value) { out += std::to_string(value); }

void AppendUnsigned(std::string& out, uint64_t value) { out += std::to_string(value); }

void AppendFloat(std::string& out, float value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return;
    out.append(buffer.data(), end);
}

} // namespace Detail

} // namespace QuenFramework::Network::Json
