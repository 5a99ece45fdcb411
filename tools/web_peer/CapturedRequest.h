// One request as the web peer received it: request line, headers, body, multipart sections.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace QuenTools::Web {

struct CapturedPart {
    std::string Name;
    std::string FileName;     // empty for a text field
    std::string ContentType;  // as the section's header gave it, empty when it had none
    std::string Content;
};

struct CapturedRequest {
    std::size_t Sequence = 0;  // 1, 2, 3... in order of arrival
    std::string Method;
    std::string Target;  // the request line's target, as sent: path and raw query
    std::string Path;    // decoded
    std::string Query;   // raw, without "?"
    std::vector<std::pair<std::string, std::string>> Params;   // decoded query entries
    std::vector<std::pair<std::string, std::string>> Headers;  // by name, as the server keeps them
    std::string Body;    // empty for a multipart request: see Parts
    std::vector<CapturedPart> Parts;  // in the order they were sent

    // The first value of a header (any letter case) or query entry; empty when absent.
    [[nodiscard]] std::string Header(const std::string& name) const;
    [[nodiscard]] std::string Param(const std::string& name) const;
};

} // namespace QuenTools::Web
