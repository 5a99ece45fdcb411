#include "comm/Bridge/Model/EnvelopeJson.h"

#include "comm/Bridge/BridgeJson.h"
#include "framework/Core/Exceptions.h"

#include <limits>

namespace QuenFramework::Bridge::Model {

namespace {

Json Text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json ParseObject(std::string_view text) {
    Json root = Json::parse(text);
    if (!root.is_object()) throw InvalidDataException("Envelope is not a JSON object: " + std::string(root.type_name()));
    return root;
}

std::optional<std::string> ReadText(const Json& root, const char* key) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw FormatException(std::string("Envelope key \"") + key + "\" is not a text");
    return it->get<std::string>();
}

int32_t ReadResult(const Json& root) {
    const auto it = root.find("result");
    if (it == root.end()) return 0;
    if (it->is_number_integer()) {
        const auto value = it->get<int64_t>();
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) return static_cast<int32_t>(value);
        throw OverflowException("Value was either too large or too small for an Int32.");
    }
    if (it->is_number_unsigned()) throw OverflowException("Value was either too large or too small for an Int32.");
    throw FormatException("Envelope key \"result\" is not an integer");
}

} // namespace

std::string ToJson(const CppRequest& envelope) {
    return WriteJson(Json{{"func", Text(envelope.Func)}, {"json", Text(envelope.Json)}});
}

std::string ToJson(const CppResponse& envelope) {
    return WriteJson(Json{{"result", envelope.Result}, {"func", Text(envelope.Func)}, {"json", Text(envelope.Json)}});
}

std::string ToJson(const FromNativeOp& envelope) {
    return WriteJson(Json{{"op_name", Text(envelope.OpName)}, {"result", envelope.Result}, {"data", Text(envelope.Data)}});
}

std::string ToJson(const ToNativeOp& envelope) {
    return WriteJson(Json{{"op_name", Text(envelope.OpName)}, {"data", Text(envelope.Data)}});
}

CppRequest CppRequestFromJson(std::string_view text) {
    const Json root = ParseObject(text);
    return CppRequest{ReadText(root, "func"), ReadText(root, "json")};
}

CppResponse CppResponseFromJson(std::string_view text) {
    const Json root = ParseObject(text);
    return CppResponse{ReadResult(root), ReadText(root, "func"), ReadText(root, "json")};
}

FromNativeOp FromNativeOpFromJson(std::string_view text) {
    const Json root = ParseObject(text);
    return FromNativeOp{ReadText(root, "op_name"), ReadResult(root), ReadText(root, "data")};
}

ToNativeOp ToNativeOpFromJson(std::string_view text) {
    const Json root = ParseObject(text);
    return ToNativeOp{ReadText(root, "op_name"), ReadText(root, "data")};
}

} // namespace QuenFramework::Bridge::Model
