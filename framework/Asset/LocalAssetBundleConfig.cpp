/*
 * Turns the configuration text into LocalAssetBundleConfig and back. Deserialize is strict: one
 * bad entry refuses the whole text, so a caller gets the complete list or nothing. Serialize
 * writes the same keys behind a byte-order mark, which Deserialize skips.
 */
#include "framework/Asset/LocalAssetBundleConfig.h"

#include "framework/Asset/AssetBundleFileName.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace QuenFramework::Asset {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// False means a wrong type or a value outside the range of T; an absent or null key is accepted
// and leaves out at its default. For a 32-bit field 3000000000 is refused, being above 2147483647.
template <typename T>
bool ReadInteger(const nlohmann::json& object, const char* key, T& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        // Tested as unsigned, since a value above the int64_t maximum would turn negative if read
        // as int64_t and could pass the range test below.
        const auto value = it->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(value);
        return true;
    }
    const auto value = it->get<int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(value);
    return true;
}

} // namespace

std::optional<LocalAssetBundleConfig> LocalAssetBundleConfig::Deserialize(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;

    LocalAssetBundleConfig config;
    if (!ReadInteger(json, "compile_dt", config.CompileDT)) return std::nullopt;
    const auto bundles = json.find("bundles");
    // A missing list counts as an empty one, not as an error.
    if (bundles == json.end() || bundles->is_null()) return config;
    if (!bundles->is_array()) return std::nullopt;
    for (const auto& entry : *bundles) {
        if (!entry.is_object()) return std::nullopt;
        LocalAssetBundleInfo info;
        if (!ReadInteger(entry, "bundle_type", info.BundleType)) return std::nullopt;
        const auto name = entry.find("bundle_filename");
        // The name is required, unlike bundle_type, which stays 0 when absent.
        if (name == entry.end() || !name->is_string()) return std::nullopt;
        info.BundleFileName = name->get<std::string>();
        // The name is later appended to folder paths, so it must not lead into another folder.
        if (!AssetBundleFileName::IsPlain(info.BundleFileName)) return std::nullopt;
        config.Bundles.push_back(std::move(info));
    }
    return config;
}

std::string LocalAssetBundleConfig::Serialize() const {
    nlohmann::ordered_json json;
    json["compile_dt"] = CompileDT;
    json["bundles"] = nlohmann::ordered_json::array();
    for (const auto& info : Bundles) {
        nlohmann::ordered_json entry;
        entry["bundle_type"] = info.BundleType;
        entry["bundle_filename"] = info.BundleFileName;
        json["bundles"].push_back(std::move(entry));
    }
    return std::string(ByteOrderMark) + json.dump();
}

} // namespace QuenFramework::Asset
