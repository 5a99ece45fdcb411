// Reading script files. Unknown keys are errors, so that a misspelt key cannot silently leave
// a default in place.
#include "tools/room_peer/Script.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

namespace QuenTools::Room {

namespace {

using Json = nlohmann::json;

void RequireObject(const Json& value, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!value.is_object()) throw ScriptError(where + " must be an object");
    for (const auto& [key, ignored] : value.items()) {
        bool known = false;
        for (const auto k : keys) known = known || key == k;
        if (!known) throw ScriptError(where + " has an unknown key \"" + key + "\"");
    }
}

bool ReadBool(const Json& value, const std::string& where) {
    if (!value.is_boolean()) throw ScriptError(where + " must be true or false");
    return value.get<bool>();
}

// Any 64-bit integer; a negative one stands for its two's-complement bytes.
std::uint64_t ReadU64(const Json& value, const std::string& where) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    if (value.is_number_integer()) return static_cast<std::uint64_t>(value.get<std::int64_t>());
    throw ScriptError(where + " must be an integer");
}

template <typename T>
T ReadInteger(const Json& value, const std::string& where) {
    if (!value.is_number_integer()) throw ScriptError(where + " must be an integer");
    const auto wide = value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        throw ScriptError(where + " is out of range");
    }
    if (wide < static_cast<std::int64_t>(std::numeric_limits<T>::min()) || wide > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        throw ScriptError(where + " is out of range");
    }
    return static_cast<T>(wide);
}

float ReadFloat(const Json& value, const std::string& where) {
    if (!value.is_number()) throw ScriptError(where + " must be a number");
    return value.get<float>();
}

RegistrationScript ReadRegistration(const Json& value) {
    const std::string where = "registration";
    RequireObject(value, where, {"answer", "session_id", "channel_id", "user_id", "result", "failure_result", "sync"});
    RegistrationScript registration;
    if (value.contains("answer")) registration.Answer = ReadBool(value["answer"], where + ".answer");
    if (value.contains("session_id")) registration.SessionId = ReadU64(value["session_id"], where + ".session_id");
    if (value.contains("channel_id")) registration.ChannelID = ReadU64(value["channel_id"], where + ".channel_id");
    if (value.contains("user_id")) registration.UserID = ReadInteger<std::int32_t>(value["user_id"], where + ".user_id");
    if (value.contains("result")) registration.Result = ReadInteger<std::int32_t>(value["result"], where + ".result");
    if (value.contains("failure_result")) registration.FailureResult = ReadInteger<std::int32_t>(value["failure_result"], where + ".failure_result");
    if (value.contains("sync")) registration.SyncOnSuccess = ReadBool(value["sync"], where + ".sync");
    return registration;
}

WalkEntry ReadWalkEntry(const Json& value, const std::string& where) {
    RequireObject(value, where, {"seat", "walking", "hands", "x", "y", "z", "yaw"});
    const auto number = [&](const char* key) { return value.contains(key) ? ReadFloat(value[key], where + "." + key) : 0.0f; };
    return WalkEntry::FromPose(value.contains("seat") ? ReadInteger<std::uint8_t>(value["seat"], where + ".seat") : 0,
                               value.contains("walking") && ReadBool(value["walking"], where + ".walking"),
                               value.contains("hands") ? ReadInteger<std::uint8_t>(value["hands"], where + ".hands") : 0,
                               number("x"), number("y"), number("z"), number("yaw"));
}

std::vector<std::vector<WalkEntry>> ReadSync(const Json& value) {
    if (!value.is_array()) throw ScriptError("sync must be an array of broadcasts");
    std::vector<std::vector<WalkEntry>> sync;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string where = "sync[" + std::to_string(i) + "]";
        if (!value[i].is_array()) throw ScriptError(where + " must be an array of members");
        if (value[i].size() > MaxListEntries) throw ScriptError(where + " holds more than 255 members");
        auto& broadcast = sync.emplace_back();
        for (std::size_t j = 0; j < value[i].size(); ++j) broadcast.push_back(ReadWalkEntry(value[i][j], where + "[" + std::to_string(j) + "]"));
    }
    return sync;
}

std::vector<WalkerScript> ReadWalkers(const Json& value) {
    if (!value.is_array()) throw ScriptError("walkers must be an array");
    std::vector<WalkerScript> walkers;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string where = "walkers[" + std::to_string(i) + "]";
        RequireObject(value[i], where, {"seat", "hands", "path"});
        WalkerScript walker;
        if (!value[i].contains("seat")) throw ScriptError(where + " needs a seat");
        walker.SeatID = ReadInteger<std::uint8_t>(value[i]["seat"], where + ".seat");
        if (value[i].contains("hands")) walker.InHandsState = ReadInteger<std::uint8_t>(value[i]["hands"], where + ".hands");
        const Json& path = value[i].contains("path") ? value[i]["path"] : Json();
        if (!path.is_array() || path.empty()) throw ScriptError(where + ".path must be a non-empty array of poses");
        for (std::size_t j = 0; j < path.size(); ++j) {
            const std::string at = where + ".path[" + std::to_string(j) + "]";
            RequireObject(path[j], at, {"x", "y", "z", "yaw"});
            const auto number = [&](const char* key) { return path[j].contains(key) ? ReadFloat(path[j][key], at + "." + key) : 0.0f; };
            walker.Path.push_back(WalkEntry::FromPose(walker.SeatID, true, walker.InHandsState, number("x"), number("y"), number("z"), number("yaw")));
        }
        walkers.push_back(std::move(walker));
    }
    return walkers;
}

RequestScript ReadRequest(const Json& value, const std::string& where) {
    RequireObject(value, where, {"result", "broadcast"});
    RequestScript request;
    if (value.contains("result")) {
        const Json& result = value["result"];
        request.Result = result.is_null() ? std::nullopt : std::optional(ReadInteger<std::int32_t>(result, where + ".result"));
    }
    if (value.contains("broadcast")) request.Broadcast = ReadBool(value["broadcast"], where + ".broadcast");
    return request;
}

} // namespace

Script Script::Parse(std::string_view text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) throw ScriptError("script is not valid JSON");
    RequireObject(root, "script", {"session_id", "auto_alive_ack", "registration", "sync", "seat", "action", "echo_walks", "walkers"});

    Script script;
    if (root.contains("session_id")) script.SessionId = ReadU64(root["session_id"], "session_id");
    if (root.contains("auto_alive_ack")) script.AutoAliveAck = ReadBool(root["auto_alive_ack"], "auto_alive_ack");
    if (root.contains("registration")) script.Registration = ReadRegistration(root["registration"]);
    if (root.contains("sync")) script.Sync = ReadSync(root["sync"]);
    if (root.contains("seat")) script.Seat = ReadRequest(root["seat"], "seat");
    if (root.contains("action")) script.Action = ReadRequest(root["action"], "action");
    if (root.contains("echo_walks")) script.EchoWalks = ReadBool(root["echo_walks"], "echo_walks");
    if (root.contains("walkers")) script.Walkers = ReadWalkers(root["walkers"]);
    return script;
}

Script Script::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ScriptError("cannot open script file " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

} // namespace QuenTools::Room
