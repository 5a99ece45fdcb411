// Envelope texts, keys in the order the module writes its own.
#include "tools/host_peer/Envelope.h"

#include <cctype>

namespace QuenTools::Host {

// Builds the texts sent through the bridge. Each envelope function fills an ordered object in the
// order its keys are to be written, then passes it here, so invalid UTF-8 in any of them becomes a
// replacement character. A payload goes through PayloadText first and enters the envelope as a
// string.
std::string DumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string PayloadText(const Json& payload) {
    if (payload.is_string()) return payload.get<std::string>();
    return DumpCompact(payload);
}

std::string CppRequestText(std::string_view func, std::string_view json) {
    Json envelope;
    envelope["func"] = func;
    envelope["json"] = json;
    return DumpCompact(envelope);
}

std::string CppResponseText(int result, std::string_view func, std::string_view json) {
    Json envelope;
    envelope["result"] = result;
    envelope["func"] = func;
    envelope["json"] = json;
    return DumpCompact(envelope);
}

std::string FromNativeOpText(std::string_view opName, int result, std::string_view data) {
    Json envelope;
    envelope["op_name"] = opName;
    envelope["result"] = result;
    envelope["data"] = data;
    return DumpCompact(envelope);
}

std::string ToNativeOpText(std::string_view opName, std::string_view data) {
    Json envelope;
    envelope["op_name"] = opName;
    envelope["data"] = data;
    return DumpCompact(envelope);
}

std::string AnswerName(std::string_view requestFunc) {
    std::string name = "on";
    name += requestFunc;
    // "queryCouple" becomes "onQueryCouple". An empty name stays "on", with no third character to
    // touch, and the unsigned cast keeps a negative char out of toupper, where it is undefined.
    if (name.size() > 2) name[2] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[2])));
    return name;
}

} // namespace QuenTools::Host
