/*
 * Scans a name byte by byte and rejects it at the first forbidden one.
 */
#include "framework/Asset/AssetBundleFileName.h"

namespace QuenFramework::Asset {

bool AssetBundleFileName::IsPlain(std::string_view name) {
    if (name.empty() || name.size() > MaxBytes) return false;
    if (name == "." || name == "..") return false;
    for (const char c : name) {
        // With a signed char, bytes from 0x80 up would be negative and fail the test against 0x20;
        // unsigned, UTF-8 names pass.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

} // namespace QuenFramework::Asset
