/*
 * Turns the folders named in the manifest into compressed bundles and writes the two JSON lists
 * that describe them. Pack checks the whole manifest before it creates anything, then collects,
 * serialises, compresses, hashes and writes one bundle at a time, adding a row to the local or the
 * remote list. Local bundles also feed one shared byte buffer, from which the build stamp is drawn
 * after the loop. The lists go out once the bundle files are written, and the character outfits
 * come last. Failures the helpers detect are thrown as PackError and end the run at once.
 */
#include "tools/bundle_pack/Packer.h"

#include "tools/bundle_pack/OutfitPacker.h"
#include "tools/bundle_pack/PackDetail.h"

#include "engine/Assets/BundleCompression.h"
#include "engine/Assets/BundleFormat.h"
#include "engine/Assets/ImageConversion.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace BundlePack {

namespace detail {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError("cannot read " + path.string());
    // The stream buffer iterators take every byte, white space included. The extra parentheses
    // around the first argument keep the line from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw PackError("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The flush brings out errors of bytes still buffered, such as a full disk, which the stream's
    // destructor would swallow.
    if (!out || !out.flush()) throw PackError("cannot write " + path.string());
}

std::array<uint8_t, 16> Md5(const std::vector<uint8_t>& bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16) {
        throw PackError("MD5 failed");
    }
    return digest;
}

std::string Hex(const std::array<uint8_t, 16>& digest) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : digest) {
        // High half first: 0xa7 gives "a7", and 0x0f gives "0f" with its leading zero kept.
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 15]);
    }
    return text;
}

TesselEngine::BundleEntryType TypeOf(const fs::path& file) {
    std::string ext = file.extension().string();
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold. ".PNG" and ".png" come out alike.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    using TesselEngine::BundleEntryType;
    if (ext == ".prefab") return BundleEntryType::Template;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return BundleEntryType::Image;
    if (ext == ".mat") return BundleEntryType::Material;
    if (ext == ".controller") return BundleEntryType::AnimatorController;
    if (ext == ".mp3" || ext == ".wav" || ext == ".ogg") return BundleEntryType::AudioClip;
    return BundleEntryType::Text;
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    // An existing folder makes this return false without an error, so the error code is tested and
    // not the result.
    fs::create_directories(folder, error);
    if (error) throw PackError("cannot create " + folder.string() + ": " + error.message());
}

void WriteJson(const fs::path& path, const nlohmann::ordered_json& json) {
    // The ordered type keeps keys in the order they were assigned, so equal input gives equal
    // text.
    const std::string text = json.dump();
    WriteFile(path, text.data(), text.size());
}

} // namespace detail

namespace {

using namespace detail;

namespace fs = std::filesystem;
using TesselEngine::BundleEntry;
using TesselEngine::BundleEntryType;
using TesselEngine::BundleFormat;

// One checked row of the manifest; folder is still relative to the assets folder.
struct ManifestBundle {
    int32_t bundleId = 0;
    int32_t bundleType = 0;
    std::string fileName;
    bool remote = false;
    std::string folder;
};

// The fallback stands in only for an absent key. A key that is present with null, text or a
// fraction throws, even when it is optional.
int32_t Int32(const nlohmann::json& object, const char* key, const std::string& where, bool required, int32_t fallback) {
    if (!object.contains(key)) {
        if (required) throw PackError(where + ": \"" + key + "\" is missing");
        return fallback;
    }
    const auto& value = object[key];
    // The type test comes first because reading a text as a number would throw the library's own
    // error. Reading 64 bits lets 3000000000 be refused instead of wrapped.
    if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX) {
        throw PackError(where + ": \"" + key + "\" must be a 32-bit integer");
    }
    return value.get<int32_t>();
}

std::string Text(const nlohmann::json& object, const char* key, const std::string& where) {
    // The contains test must come first: on a const object, operator[] with an absent key is
    // undefined behaviour.
    if (!object.contains(key) || !object[key].is_string()) throw PackError(where + ": \"" + key + "\" must be a text");
    return object[key].get<std::string>();
}

std::vector<ManifestBundle> ReadManifest(const fs::path& assets) {
    const fs::path path = assets / "bundles.json";
    const auto bytes = ReadFile(path);
    // The final false turns parse exceptions off. Broken JSON then gives a discarded value, which
    // the next test reports as a PackError with the path.
    const auto manifest = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("bundles") || !manifest["bundles"].is_array()) {
        throw PackError(path.string() + ": expected an object with a \"bundles\" array");
    }
    std::vector<ManifestBundle> bundles;
    std::set<int32_t> types;
    std::set<std::string> names;
    for (const auto& item : manifest["bundles"]) {
        // Each earlier item was either stored or ended the run, so the size is this item's
        // zero-based position: the first is "bundle 0".
        const std::string where = path.string() + ", bundle " + std::to_string(bundles.size());
        if (!item.is_object()) throw PackError(where + ": expected an object");
        ManifestBundle manifestEntry;
        manifestEntry.bundleType = Int32(item, "bundle_type", where, true, 0);
        // The default id is the one-based position in the whole manifest, local rows included: a
        // remote bundle listed third gets 3. Moving rows therefore changes the ids of those that
        // leave bundle_id out.
        manifestEntry.bundleId = Int32(item, "bundle_id", where, false, static_cast<int32_t>(bundles.size() + 1));
        manifestEntry.fileName = Text(item, "bundle_filename", where);
        const std::string source = Text(item, "source", where);
        manifestEntry.folder = Text(item, "folder", where);
        // A plain relative path may contain slashes, as folder does, so they are ruled out
        // separately for the file name.
        if (manifestEntry.fileName.find('/') != std::string::npos || !BundleFormat::IsPlainRelativePath(manifestEntry.fileName)) {
            throw PackError(where + ": bundle_filename \"" + manifestEntry.fileName + "\" is not a single plain file name");
        }
        if (source != "local" && source != "remote") throw PackError(where + ": source must be \"local\" or \"remote\"");
        manifestEntry.remote = source == "remote";
        if (!BundleFormat::IsPlainRelativePath(manifestEntry.folder)) {
            throw PackError(where + ": folder \"" + manifestEntry.folder + "\" is not a plain relative path inside the assets folder");
        }
        // One pair of sets serves local and remote rows together, so a type or a name may not be
        // shared between the two kinds either. insert reports false when the value was already
        // there.
        if (!types.insert(manifestEntry.bundleType).second) throw PackError(where + ": bundle_type " + std::to_string(manifestEntry.bundleType) + " listed twice");
        if (!names.insert(manifestEntry.fileName).second) throw PackError(where + ": bundle_filename \"" + manifestEntry.fileName + "\" listed twice");
        bundles.push_back(std::move(manifestEntry));
    }
    return bundles;
}

std::vector<BundleEntry> CollectEntries(const fs::path& assets, const ManifestBundle& manifestEntry) {
    const fs::path folder = assets / manifestEntry.folder;
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw PackError("bundle " + manifestEntry.fileName + ": no folder " + folder.string());
    std::vector<fs::path> files;
    // The error_code forms are used so that a listing failure ends the loop and becomes a
    // PackError below, rather than a filesystem_error thrown from here.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) throw PackError("bundle " + manifestEntry.fileName + ": cannot list " + folder.string() + ": " + error.message());
    // Directory order is up to the file system. Sorting fixes the order of the entries, and with
    // it the bundle's bytes, its MD5 and the build stamp.
    std::sort(files.begin(), files.end());

    std::vector<BundleEntry> entries;
    for (const auto& file : files) {
        BundleEntry entry;
        // The path is worked out as text, which suffices because the listing started from the same
        // assets path. generic_string gives forward slashes on every platform.
        entry.name = "Assets/" + file.lexically_relative(assets).generic_string();
        if (!BundleFormat::IsPlainRelativePath(entry.name)) throw PackError("bundle " + manifestEntry.fileName + ": bad asset path " + entry.name);
        entry.type = TypeOf(file);
        entry.bytes = ReadFile(file);
        if (entry.type == BundleEntryType::Image) {
            std::string reason;
            // Decoding is only a test here: the picture is dropped, and the source file's own
            // bytes go into the bundle.
            if (TesselEngine::ImageConversion::Decode(entry.bytes, reason) == nullptr) {
                throw PackError("bundle " + manifestEntry.fileName + ": " + entry.name + ": " + reason);
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

// Bundles are handled, listed and returned in manifest order.
PackResult Pack(const PackOptions& options) {
    const auto bundles = ReadManifest(options.assets);
    const fs::path shipped = options.streamingAssets / "AssetBundles";
    CreateFolder(shipped);
    CreateFolder(options.remote);

    PackResult result;
    std::vector<uint8_t> localBytes;   // every local bundle, for the build stamp
    nlohmann::ordered_json localList = nlohmann::ordered_json::array();
    nlohmann::ordered_json remoteList = nlohmann::ordered_json::array();
    for (const auto& manifestEntry : bundles) {
        const auto entries = CollectEntries(options.assets, manifestEntry);
        std::vector<uint8_t> runtime;
        try {
            // The serialiser refuses entries with invalid_argument, which does not say which
            // bundle is meant; the catch adds the file name.
            runtime = BundleFormat::WriteRuntime(entries);
        } catch (const std::invalid_argument& e) {
            throw PackError("bundle " + manifestEntry.fileName + ": " + e.what());
        }
        const auto compressed = TesselEngine::BundleCompression::Compress(runtime);

        PackedBundle packed;
        packed.bundleType = manifestEntry.bundleType;
        packed.fileName = manifestEntry.fileName;
        packed.remote = manifestEntry.remote;
        packed.entryCount = entries.size();
        packed.fileSize = compressed.size();
        packed.runtimeSize = runtime.size();
        // Taken over the very bytes written just below, so the hash describes the file as it is
        // served and not the runtime form.
        packed.md5 = Hex(Md5(compressed));

        WriteFile((manifestEntry.remote ? options.remote : shipped) / manifestEntry.fileName, compressed.data(), compressed.size());
        if (manifestEntry.remote) {
            nlohmann::ordered_json item;
            item["bundle_id"] = manifestEntry.bundleId;
            item["bundle_type"] = manifestEntry.bundleType;
            item["bundle_filename"] = manifestEntry.fileName;
            item["bundle_md5"] = packed.md5;
            // The download and its recompressed copy lie side by side until the download is deleted.
            item["required_disk_space"] = packed.fileSize + packed.runtimeSize;
            item["file_size"] = packed.fileSize;
            remoteList.push_back(std::move(item));
        } else {
            nlohmann::ordered_json item;
            item["bundle_type"] = manifestEntry.bundleType;
            item["bundle_filename"] = manifestEntry.fileName;
            localList.push_back(std::move(item));
            // The name goes in as well as the content, so renaming a local bundle changes the
            // stamp too. The zero byte marks where the name ends and the content starts.
            localBytes.insert(localBytes.end(), manifestEntry.fileName.begin(), manifestEntry.fileName.end());
            localBytes.push_back(0);
            localBytes.insert(localBytes.end(), compressed.begin(), compressed.end());
        }
        result.bundles.push_back(std::move(packed));
    }

    const auto stamp = Md5(localBytes);
    uint64_t value = 0;
    // Takes the first eight digest bytes, most significant first: a digest starting 01 02 gives a
    // value starting 0x0102.
    for (size_t i = 0; i < 8; ++i) value = (value << 8) | stamp[i];
    // Clearing the top bit keeps the stamp from turning negative as a signed number: a leading
    // byte ff becomes 7f.
    result.compileDt = static_cast<int64_t>(value & 0x7fffffffffffffffull);

    nlohmann::ordered_json local;
    local["compile_dt"] = result.compileDt;
    local["bundles"] = std::move(localList);
    WriteJson(options.streamingAssets / "local_asset_bundles_config.json", local);

    nlohmann::ordered_json server;
    server["code"] = 0;
    server["list"] = std::move(remoteList);
    WriteJson(options.remote / "asset_bundle_cfg.json", server);

    // The outfits' bundles are returned apart from result.bundles, and the remote list written
    // above was built without them.
    result.outfits = PackCharacterOutfits(options.assets, options.remote);
    return result;
}

} // namespace BundlePack
