// What the web peer answers: JSON (or text) routes by path, optionally only for a given content
// of the query's "json" entry, and folders of files served under a prefix. The file format is
// described in README.md.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuenTools::Web {

struct Route {
    std::string Path;    // exact, decoded
    std::string Method;  // empty: any
    // When present, the route answers only requests whose query entry "json" is a JSON object
    // holding every key of this object with an equal value.
    std::optional<nlohmann::json> JsonMatch;
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::vector<std::pair<std::string, std::string>> Headers;
    int DelayMilliseconds = 0;  // the answer waits this long; other requests are served meanwhile

    [[nodiscard]] static Route Json(std::string path, const nlohmann::json& reply);
    [[nodiscard]] bool Matches(const std::string& method, const std::string& path, const std::string& jsonParam) const;
};

struct FileMount {
    std::string Prefix;  // "/cdn": the file "a/b.bin" of the folder is GET "/cdn/a/b.bin"
    std::string Folder;
};

struct Scenario {
    std::vector<Route> Routes;  // first match wins
    std::vector<FileMount> Files;

    // Throws std::runtime_error naming what is wrong. Relative folders are taken from baseFolder.
    [[nodiscard]] static Scenario Parse(const std::string& text, const std::string& baseFolder = ".");
    [[nodiscard]] static Scenario Load(const std::string& path);
};

} // namespace QuenTools::Web
