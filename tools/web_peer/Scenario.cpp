/*
 * Turns scenario text into routes and file mounts, and decides whether a route answers a request.
 * Load reads the file and hands its text to Parse, which checks each field as it goes and throws
 * on the first wrong one, naming its place, such as "routes[2]". A scenario is therefore returned
 * complete or not at all. Keys that are not looked up are ignored without an error.
 */
#include "tools/web_peer/Scenario.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace QuenTools::Web {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::runtime_error Bad(const std::string& where, const std::string& what) {
    return std::runtime_error("scenario: " + where + ": " + what);
}

std::string TextField(const json& object, const char* key, const std::string& where, std::string fallback = {}) {
    // An absent key takes the fallback, while a present one of the wrong type is an error. The
    // test must precede the lookup, because operator[] on a const object requires the key to
    // exist.
    if (!object.contains(key)) return fallback;
    if (!object[key].is_string()) throw Bad(where, std::string("\"") + key + "\" must be a string");
    return object[key].get<std::string>();
}

int IntField(const json& object, const char* key, const std::string& where, int fallback, int low, int high) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_number_integer()) throw Bad(where, std::string("\"") + key + "\" must be an integer");
    // Read as 64 bits and range-checked before narrowing: 4294967496 would otherwise turn into the
    // valid status 200.
    const auto value = object[key].get<int64_t>();
    if (value < low || value > high) throw Bad(where, std::string("\"") + key + "\" is out of range");
    return static_cast<int>(value);
}

Route ParseRoute(const json& item, const std::string& where) {
    if (!item.is_object()) throw Bad(where, "a route must be an object");
    Route route;
    route.Path = TextField(item, "path", where);
    // A missing path arrives here as an empty string, so this check covers it too; emptiness is
    // tested first because front() needs a character.
    if (route.Path.empty() || route.Path.front() != '/') throw Bad(where, "\"path\" must start with \"/\"");
    route.Method = TextField(item, "method", where);
    if (item.contains("json")) {
        if (!item["json"].is_object()) throw Bad(where, "\"json\" must be an object");
        route.JsonMatch = item["json"];
    }
    route.Status = IntField(item, "status", where, 200, 100, 599);
    route.DelayMilliseconds = IntField(item, "delay_ms", where, 0, 0, 600000);
    const bool hasReply = item.contains("reply");
    const bool hasText = item.contains("text");
    if (hasReply && hasText) throw Bad(where, "a route has \"reply\" or \"text\", not both");
    if (hasReply) route.Body = item["reply"].dump();
    if (hasText) route.Body = TextField(item, "text", where);
    // An explicit type wins. Without one, a text route is plain text and the others are JSON, even
    // a route that has neither "reply" nor "text" and so an empty body.
    route.ContentType = TextField(item, "content_type", where, hasText ? "text/plain" : "application/json");
    if (item.contains("headers")) {
        if (!item["headers"].is_object()) throw Bad(where, "\"headers\" must be an object");
        for (const auto& [name, value] : item["headers"].items()) {
            if (!value.is_string()) throw Bad(where, "header \"" + name + "\" must be a string");
            route.Headers.emplace_back(name, value.get<std::string>());
        }
    }
    return route;
}

} // namespace

// Leaves the other fields at their defaults: status 200, any method, no condition and no delay.
// Callers narrow the route afterwards.
Route Route::Json(std::string path, const nlohmann::json& reply) {
    Route route;
    route.Path = std::move(path);
    route.Body = reply.dump();
    return route;
}

bool Route::Matches(const std::string& method, const std::string& path, const std::string& jsonParam) const {
    if (path != Path) return false;
    if (!Method.empty() && method != Method) return false;
    if (!JsonMatch) return true;
    // A missing or malformed "json" entry parses to a discarded value, which is not an object and
    // so never matches a conditional route.
    const json sent = json::parse(jsonParam, nullptr, false);
    if (!sent.is_object()) return false;
    for (const auto& [key, value] : JsonMatch->items()) {
        // Extra keys in the request are allowed. With the condition {"last_id": 0}, the request
        // {"last_id": 0, "n": 5} matches and {"last_id": 1} does not.
        if (!sent.contains(key) || sent[key] != value) return false;
    }
    return true;
}

Scenario Scenario::Parse(const std::string& text, const std::string& baseFolder) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw Bad("file", "not valid JSON");
    if (!root.is_object()) throw Bad("file", "the top level must be an object");

    Scenario scenario;
    if (root.contains("routes")) {
        if (!root["routes"].is_array()) throw Bad("routes", "must be an array");
        for (std::size_t i = 0; i < root["routes"].size(); ++i)
            scenario.Routes.push_back(ParseRoute(root["routes"][i], "routes[" + std::to_string(i) + "]"));
    }
    if (root.contains("files")) {
        if (!root["files"].is_array()) throw Bad("files", "must be an array");
        for (std::size_t i = 0; i < root["files"].size(); ++i) {
            const std::string where = "files[" + std::to_string(i) + "]";
            const json& item = root["files"][i];
            if (!item.is_object()) throw Bad(where, "a file mount must be an object");
            FileMount mount{TextField(item, "prefix", where), TextField(item, "folder", where)};
            if (mount.Prefix.empty() || mount.Prefix.front() != '/') throw Bad(where, "\"prefix\" must start with \"/\"");
            if (mount.Folder.empty()) throw Bad(where, "\"folder\" is missing");
            // With the base folder "conf", "cdn" becomes "conf/cdn"; an absolute folder is kept as
            // written.
            if (fs::path(mount.Folder).is_relative()) mount.Folder = (fs::path(baseFolder) / mount.Folder).string();
            scenario.Files.push_back(std::move(mount));
        }
    }
    return scenario;
}

Scenario Scenario::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("scenario: cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    // Folders are relative to the scenario file, not to the working directory: "conf/demo.json"
    // gives "conf", and a bare "demo.json" gives ".".
    return Parse(text.str(), fs::path(path).parent_path().string().empty() ? "." : fs::path(path).parent_path().string());
}

} // namespace QuenTools::Web
