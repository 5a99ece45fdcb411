// One section of a multipart form: a text field, or a file with its file name and content type.
#pragma once

#include <string>

namespace TesselEngine {

struct MultipartSection {
    std::string name;
    std::string data;
    std::string fileName;     // file sections only
    std::string contentType;  // file sections only
    bool isFile = false;

    [[nodiscard]] static MultipartSection Field(std::string name, std::string value) {
        return {std::move(name), std::move(value), {}, {}, false};
    }
    [[nodiscard]] static MultipartSection File(std::string name, std::string fileName, std::string bytes,
                                               std::string contentType = "application/octet-stream") {
        return {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType), true};
    }
};

} // namespace TesselEngine
