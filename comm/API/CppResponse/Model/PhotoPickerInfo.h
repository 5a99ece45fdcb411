// The image the user picked in the host's photo picker.
#pragma once

#include <optional>
#include <string>

namespace QuenFramework::API::CppResponse::Model {

struct PhotoPickerInfo final {
    std::optional<std::string> FilePath;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("FilePath", "file_path", r.FilePath);
    }
};

} // namespace QuenFramework::API::CppResponse::Model
