// The one test of bundle file names that come from outside (the server's list, the shipped and
// the cached configuration): a name is joined to the asset-bundle folder only when it is a
// single plain path component, so nothing is written, opened or deleted outside that folder.
#pragma once

#include <string_view>

namespace QuenFramework::Asset {

class AssetBundleFileName final {
public:
    AssetBundleFileName() = delete;

    static constexpr size_t MaxBytes = 255;

    // Not empty, not "." or "..", no '/' or '\\', no control character, at most MaxBytes.
    [[nodiscard]] static bool IsPlain(std::string_view name);
};

} // namespace QuenFramework::Asset
