/*
 * Turns a JSON catalogue of outfits into compressed bundle files plus the JSON lists that describe
 * them. Data flows one way: each outfit's sources are gathered as entries, written as one runtime
 * bundle, compressed, stored and hashed, and the hash goes into that outfit's config. The configs
 * are kept by id, because the suits, handled afterwards, embed them whole. The lists are written
 * only when the outfits and suits have passed their checks, so a PackError part-way can leave new
 * bundles on disk but no new lists. The images are copied last.
 */
#include "tools/bundle_pack/OutfitPacker.h"

#include "engine/Assets/BundleCompression.h"
#include "engine/Assets/ImageConversion.h"
#include "tools/bundle_pack/PackDetail.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

namespace BundlePack {

namespace {

namespace fs = std::filesystem;
using namespace detail;
using TesselEngine::BundleEntry;
using TesselEngine::BundleEntryType;
using TesselEngine::BundleFormat;

// The slash test comes on top because a relative path may have several parts: "a/b" is fine as a
// source but not as a file name.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && BundleFormat::IsPlainRelativePath(name);
}

// Every regular file of a source (a file, or a folder searched below), sorted.
std::vector<fs::path> SourceFiles(const fs::path& outfits, const std::string& source, const std::string& where) {
    // Tested before the join: an absolute path would replace outfits in the / operator instead of
    // going below it.
    if (!BundleFormat::IsPlainRelativePath(source)) throw PackError(where + ": source \"" + source + "\" is not a plain relative path");
    const fs::path path = outfits / source;
    std::error_code error;
    std::vector<fs::path> files;
    if (fs::is_regular_file(path, error)) {
        files.push_back(path);
        return files;
    }
    if (!fs::is_directory(path, error)) throw PackError(where + ": no source " + path.string());
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    // A failed open or increment also ends the loop, so this tells a broken listing from a
    // finished one.
    if (error) throw PackError(where + ": cannot list " + path.string() + ": " + error.message());
    // Directory order is unspecified; sorting keeps the entry order the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<BundleEntry> OutfitEntries(const fs::path& outfits, const nlohmann::json& sources, const std::string& where) {
    if (!sources.is_array() || sources.empty()) throw PackError(where + ": \"sources\" must be a non-empty array");
    std::vector<BundleEntry> entries;
    for (const auto& source : sources) {
        if (!source.is_string()) throw PackError(where + ": a source must be a text");
        for (const auto& file : SourceFiles(outfits, source.get<std::string>(), where)) {
            BundleEntry entry;
            // Outfits/BodyPart/a.png becomes Assets/Bundles/Character/BodyPart/a.png;
            // generic_string gives forward slashes on every platform.
            entry.name = "Assets/Bundles/Character/" + file.lexically_relative(outfits).generic_string();
            entry.type = TypeOf(file);
            entry.bytes = ReadFile(file);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

void CopyImages(const fs::path& from, const fs::path& to) {
    CreateFolder(to);
    std::error_code error;
    // A missing source folder is no error; the output folder then exists but gets no images.
    if (!fs::is_directory(from, error)) return;
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const auto bytes = ReadFile(it->path());
        std::string reason;
        // Decoding serves only as a check that the image is readable. The original bytes are what
        // gets written.
        if (TesselEngine::ImageConversion::Decode(bytes, reason) == nullptr) throw PackError(it->path().string() + ": " + reason);
        WriteFile(to / it->path().filename(), bytes.data(), bytes.size());
    }
}

int32_t Id(const nlohmann::json& item, const char* key, const std::string& where) {
    if (!item.contains(key) || !item[key].is_number_integer()) throw PackError(where + ": \"" + key + "\" must be an integer");
    // Read as 64 bits first, so that 2147483648 is refused instead of wrapping to a negative id.
    const auto value = item[key].get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) throw PackError(where + ": \"" + key + "\" must be a 32-bit integer");
    return static_cast<int32_t>(value);
}

} // namespace

std::vector<PackedBundle> PackCharacterOutfits(const fs::path& assets, const fs::path& remote) {
    const fs::path outfits = assets / OutfitSourceFolder;
    const fs::path cataloguePath = outfits / "catalogue.json";
    std::error_code error;
    // No catalogue means nothing to pack, not a failure; this returns before any folder is
    // created.
    if (!fs::is_regular_file(cataloguePath, error)) return {};

    const auto bytes = ReadFile(cataloguePath);
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception, so it is reported below as a PackError. ordered_json keeps the keys in the order
    // of the catalogue.
    const auto catalogue = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (catalogue.is_discarded() || !catalogue.is_object() || !catalogue.contains("outfits") || !catalogue["outfits"].is_array()) {
        throw PackError(cataloguePath.string() + ": expected an object with an \"outfits\" array");
    }

    const fs::path output = remote / OutfitOutputFolder;
    CreateFolder(output / "asset");
    std::vector<PackedBundle> packed;
    std::set<std::string> names;
    std::map<int32_t, nlohmann::ordered_json> configs;  // by outfit id, for the suits
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : catalogue["outfits"]) {
        // Earlier outfits have been added to list, or the run would have ended, so its size is the
        // zero-based position of this one.
        const std::string where = cataloguePath.string() + ", outfit " + std::to_string(list.size());
        if (!item.is_object()) throw PackError(where + ": expected an object");
        const int32_t outfitID = Id(item, "outfit_id", where);
        if (!item.contains("android_asset_bundle_filename") || !item["android_asset_bundle_filename"].is_string()) {
            throw PackError(where + ": \"android_asset_bundle_filename\" must be a text");
        }
        const std::string fileName = item["android_asset_bundle_filename"].get<std::string>();
        if (!IsPlainFileName(fileName)) throw PackError(where + ": bundle name \"" + fileName + "\" is not a single plain file name");
        if (!names.insert(fileName).second) throw PackError(where + ": bundle name \"" + fileName + "\" listed twice");
        if (configs.contains(outfitID)) throw PackError(where + ": outfit_id " + std::to_string(outfitID) + " listed twice");

        const auto entries = OutfitEntries(outfits, item.value("sources", nlohmann::json()), where);
        std::vector<uint8_t> runtime;
        try {
            runtime = BundleFormat::WriteRuntime(entries);
        } catch (const std::invalid_argument& e) {
            throw PackError(where + ": " + e.what());
        }
        const auto compressed = TesselEngine::BundleCompression::Compress(runtime);
        WriteFile(output / "asset" / fileName, compressed.data(), compressed.size());

        PackedBundle bundle;
        bundle.fileName = fileName;
        bundle.remote = true;
        bundle.entryCount = entries.size();
        bundle.fileSize = compressed.size();
        bundle.runtimeSize = runtime.size();
        // Taken over the compressed bytes, the same as in the file, so it can be compared with a
        // downloaded bundle.
        bundle.md5 = Hex(Md5(compressed));

        nlohmann::ordered_json config = item;
        config.erase("sources");
        config["android_asset_bundle_md5"] = bundle.md5;
        config["ios_asset_bundle_filename"] = fileName;
        config["ios_asset_bundle_md5"] = bundle.md5;
        // Copied into configs before the move on the next line, after which config must not be
        // read.
        configs[outfitID] = config;
        list.push_back(std::move(config));
        packed.push_back(std::move(bundle));
    }

    nlohmann::ordered_json suits = nlohmann::ordered_json::array();
    for (const auto& item : catalogue.value("face_suits", nlohmann::ordered_json::array())) {
        const std::string where = cataloguePath.string() + ", face suit " + std::to_string(suits.size());
        if (!item.is_object()) throw PackError(where + ": expected an object");
        (void)Id(item, "suit_id", where);
        nlohmann::ordered_json suit = item;
        suit.erase("outfit_ids");
        nlohmann::ordered_json members = nlohmann::ordered_json::array();
        // Replaces the ids by the full configs in the listed order: [12, 15] becomes two objects,
        // each with its md5. No ids give an empty list.
        for (const auto& id : item.value("outfit_ids", nlohmann::ordered_json::array())) {
            // The type test comes first, because get on a text would throw the JSON library's own
            // exception instead of a PackError.
            if (!id.is_number_integer() || !configs.contains(id.get<int32_t>())) {
                throw PackError(where + ": outfit " + id.dump() + " is not in the catalogue");
            }
            members.push_back(configs[id.get<int32_t>()]);
        }
        suit["suit_outfit_list"] = std::move(members);
        suits.push_back(std::move(suit));
    }

    nlohmann::ordered_json configList;
    configList["code"] = 0;
    configList["list"] = std::move(list);
    WriteJson(output / "outfit_config_list.json", configList);

    nlohmann::ordered_json suitList;
    suitList["code"] = 0;
    suitList["list"] = std::move(suits);
    WriteJson(output / "face_suit_config_list.json", suitList);

    nlohmann::ordered_json styles;
    styles["code"] = 0;
    // Without "styles" both lists fall back to empty arrays, and the file is still written.
    const auto& source = catalogue.value("styles", nlohmann::ordered_json::object());
    styles["face_style_list"] = source.value("face_style_list", nlohmann::ordered_json::array());
    styles["wear_style_list"] = source.value("wear_style_list", nlohmann::ordered_json::array());
    WriteJson(output / "outfit_style_config_list.json", styles);

    CopyImages(outfits / "Images", output / "image");
    CopyImages(outfits / "SuitImages", output / "suit_image");
    return packed;
}

} // namespace BundlePack
