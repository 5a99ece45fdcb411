/*
 * Loads a bundle file into memory and turns its entries into typed assets on demand. LoadFromFile
 * reads and parses the file and registers the bundle with AssetBundleSystem; LoadAsset then finds
 * an entry by name, decodes it through Create and caches the result. Asynchronous requests go
 * through the system's queue and end in the same LoadAsset. Unload drops the bytes and the table,
 * after which lookups answer nothing, while objects already handed out live on through their
 * shared pointers.
 */
#include "engine/Assets/AssetBundle.h"

#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/Mp3Duration.h"
#include "engine/Assets/AssetBundleSystem.h"
#include "engine/Assets/ImageConversion.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture2D.h"
#include "engine/Debug/Console.h"
#include "engine/Rendering/Material.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace TesselEngine {

namespace {

// "Assets/Bundles/Farm/UI/Texture/icon.png" -> "icon", as assets are named.
std::string AssetStem(std::string_view path) {
    // Only the last extension goes: "UI/icon.small.png" gives "icon.small". A dot at the start of
    // the file name is kept, so ".config" stays whole instead of becoming empty.
    const size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.rfind('.');
    if (dot != std::string_view::npos && dot != 0) file = file.substr(0, dot);
    return std::string(file);
}

} // namespace

AssetBundle::AssetBundle(Token, std::string path, std::vector<uint8_t> bytes, std::vector<BundleTableEntry> table)
    : _path(std::move(path)), _bytes(std::move(bytes)), _table(std::move(table)) {
    _name = std::filesystem::path(_path).filename().string();
    // The index stores positions in the table, so the table must not be reordered afterwards. With
    // emplace, the first of two entries with the same name wins.
    for (size_t i = 0; i < _table.size(); ++i) _index.emplace(_table[i].name, i);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string& error) {
    // Every failure leaves through here, so the caller's error text and the log line are the same.
    auto fail = [&](std::string text) -> std::shared_ptr<AssetBundle> {
        error = "Failed to load bundle '" + path + "': " + text;
        Console::LogError(error);
        return nullptr;
    };
    AssetBundleSystem& system = AssetBundleSystem::Get();
    std::error_code code;
    // The overload with an error code reports a missing file as a value instead of throwing.
    const auto size = std::filesystem::file_size(path, code);
    if (code) return fail(code.message());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > BundleFormat::MaxBundleBytes) return fail("the file is larger than a bundle may be");

    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // Fails on a short read too, for instance when the file shrank after its size was taken.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return fail("the file cannot be read");
    }
    std::vector<BundleTableEntry> table;
    std::string reason;
    // Parsing comes before the move below, since it reads the bytes that the bundle then takes
    // over.
    if (!BundleFormat::ParseRuntime(bytes, table, reason)) return fail(reason);

    auto bundle = std::make_shared<AssetBundle>(Token{}, path, std::move(bytes), std::move(table));
    system.AddLoaded(bundle);
    error.clear();
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string error;
    // The text is dropped here, but the other overload has already logged it.
    return LoadFromFile(path, error);
}

std::shared_ptr<AssetBundleRecompressOperation> AssetBundle::RecompressAssetBundleAsync(const std::string& inputPath,
                                                                                       const std::string& outputPath,
                                                                                       BuildCompression /*method*/,
                                                                                       uint32_t expectedCRC,
                                                                                       ThreadPriority priority) {
    auto operation = std::make_shared<AssetBundleRecompressOperation>(inputPath, outputPath, priority);
    AssetBundleSystem::Get().StartRecompress(operation, expectedCRC);
    return operation;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return AssetBundleSystem::Get().Loaded(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    const auto loaded = AssetBundleSystem::Get().Loaded();  // a copy: Unload changes the list
    for (const auto& bundle : loaded) bundle->Unload(unloadAllObjects);
}

// False for every name once the bundle is unloaded.
bool AssetBundle::Contains(std::string_view assetName) const { return _loaded && Find(assetName) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!_loaded) return names;
    names.reserve(_table.size());
    for (const auto& entry : _table) names.push_back(entry.name);
    return names;
}

// The pointer leads into the table and is valid only until Unload clears it.
const BundleTableEntry* AssetBundle::Find(std::string_view assetName) const {
    const auto it = _index.find(assetName);
    return it == _index.end() ? nullptr : &_table[it->second];
}

// Returns the cached object or makes it, and null when the bundle is unloaded, the name is unknown
// or the entry cannot be given as this type. The cache key joins name and type, so "icon.png"
// asked for as Texture2D and as TextAsset gives two objects, each shared by later calls.
std::shared_ptr<void> AssetBundle::LoadAsset(std::string_view assetName, std::type_index type) {
    if (!_loaded) return nullptr;
    const BundleTableEntry* entry = Find(assetName);
    if (entry == nullptr) return nullptr;
    const CacheKey key{entry->name, type};
    if (const auto it = _cache.find(key); it != _cache.end()) return it->second;
    auto object = Create(*entry, type);
    // Failures are not cached, so asking again decodes, and logs, again.
    if (object != nullptr) _cache.emplace(key, object);
    return object;
}

// Makes a new object from the entry's bytes. The result is a void pointer that no longer shows its
// type, so each branch must build exactly the type asked for or return null. It reads from the
// bundle's buffer and therefore relies on LoadAsset having checked that the bundle is still
// loaded.
std::shared_ptr<void> AssetBundle::Create(const BundleTableEntry& entry, std::type_index type) {
    const auto* data = _bytes.data() + entry.offset;
    // Comes before the checks on the entry's kind, so any entry, even an image, can be read as its
    // raw bytes.
    if (type == std::type_index(typeid(TextAsset))) {
        return std::make_shared<TextAsset>(AssetStem(entry.name), std::string(reinterpret_cast<const char*>(data), entry.size));
    }
    if (entry.type == BundleEntryType::Material || entry.type == BundleEntryType::AnimatorController) {
        return CreateFromJson(entry, type, std::string_view(reinterpret_cast<const char*>(data), entry.size));
    }
    if (entry.type == BundleEntryType::AudioClip) {
        if (type != std::type_index(typeid(AudioClip))) return nullptr;
        double seconds = 0;
        std::string error;
        if (!Mp3Duration::Read({data, static_cast<size_t>(entry.size)}, seconds, error)) {
            Console::LogError("Cannot read audio clip '" + entry.name + "' of bundle '" + _name + "': " + error);
            return nullptr;
        }
        // The clip is given its name and its length in seconds; the encoded bytes are read only to
        // measure that length.
        return std::make_shared<AudioClip>(AssetStem(entry.name), static_cast<float>(seconds));
    }
    if (entry.type != BundleEntryType::Image) return nullptr;
    if (type == std::type_index(typeid(Texture2D))) {
        std::string error;
        auto texture = ImageConversion::Decode({data, static_cast<size_t>(entry.size)}, error);
        if (texture == nullptr) {
            Console::LogError("Cannot decode image '" + entry.name + "' of bundle '" + _name + "': " + error);
            return nullptr;
        }
        texture->SetName(AssetStem(entry.name));
        return texture;
    }
    if (type == std::type_index(typeid(Sprite))) {
        // Goes through LoadAsset rather than decoding again, so the sprite shares the cached
        // texture that a request for Texture2D returns. This adds to the cache while the outer
        // LoadAsset is still running, which is why that method inserts its own result only
        // afterwards.
        auto texture = LoadAsset<Texture2D>(entry.name);
        if (texture == nullptr) return nullptr;
        // Taken before the texture is moved into the call below. A 64 by 32 image gives the area
        // 0, 0, 64, 32.
        const Sprite::Area whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        return Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
    }
    return nullptr;
}

// Materials ({"shader", "color", "renderQueue"}) and controllers are JSON text; a damaged one is
// logged and loads as nothing, like an image that does not decode.
std::shared_ptr<void> AssetBundle::CreateFromJson(const BundleTableEntry& entry, std::type_index type, std::string_view text) {
    const bool material = entry.type == BundleEntryType::Material;
    // A request for the wrong type returns null without a log line, before any parsing.
    if (type != (material ? std::type_index(typeid(Material)) : std::type_index(typeid(AnimatorController)))) return nullptr;
    try {
        const auto json = nlohmann::json::parse(text);
        // The controller keeps the name given in its JSON, whereas a material is named after its
        // entry.
        if (!material) return ReadAnimatorController(json);
        if (!json.is_object()) throw TemplateException("a material must be an object");
        // A material without a "shader" field uses "Standard". A field of the wrong JSON type
        // throws and ends in the catch below.
        auto made = std::make_shared<Material>(Shader::Find(json.value("shader", std::string("Standard"))));
        made->SetName(AssetStem(entry.name));
        if (const auto color = json.find("color"); color != json.end()) {
            const auto c = color->get<std::vector<float>>();
            if (c.size() != 4) throw TemplateException("field \"color\" must hold four numbers");
            made->SetColor(Color{c[0], c[1], c[2], c[3]});
        }
        made->SetRenderQueue(json.value("renderQueue", -1));
        return made;
    } catch (const std::exception& error) {
        Console::LogError("Cannot read '" + entry.name + "' of bundle '" + _name + "': " + error.what());
        return nullptr;
    }
}

// The request holds a shared pointer to the bundle, so the bundle stays alive until the request
// has run, and its own copy of the name, because the caller's view may be gone by then.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, std::type_index type) {
    auto request = std::make_shared<AssetBundleRequest>(shared_from_this(), std::string(assetName), type);
    AssetBundleSystem::Get().QueueRequest(request);
    return request;
}

// Meant to run once, as it gives up the bundle. Dropping that reference keeps a finished request
// from holding the bundle in memory. The asset and the done flag are set before the event is
// raised, so handlers see a finished request. If the bundle was unloaded while the request waited,
// the asset is null but the request still completes.
void AssetBundleRequest::Run() {
    _asset = _bundle->LoadAsset(_name, _type);
    _bundle.reset();
    _isDone = true;
    _completed.Raise(*this);
}

// A second call does nothing. With false the cached objects stay in the cache, though LoadAsset no
// longer returns them; with true the cache lets go of them, and only those held elsewhere survive.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!_loaded) return;
    const auto keepAlive = shared_from_this();  // the loaded list may hold the last reference
    _loaded = false;
    _index.clear();
    _table.clear();
    // clear() alone keeps the capacity, so shrink_to_fit asks for the memory back, here and for
    // the bytes below.
    _table.shrink_to_fit();
    _bytes.clear();
    _bytes.shrink_to_fit();
    if (unloadAllLoadedObjects) _cache.clear();
    AssetBundleSystem::Get().RemoveLoaded(*this, !unloadAllLoadedObjects);
}

// Drops cached objects that nobody else holds and returns how many went. Suppose a sprite and its
// texture are both held only from here and the texture is visited first: it has two owners and
// stays, then the sprite goes. The second pass finds the texture with one owner and releases it,
// the third changes nothing, and the result is 2.
size_t AssetBundle::ReleaseUnusedAssets() {
    // A sprite holds its texture: release until nothing more goes.
    size_t released = 0;
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto it = _cache.begin(); it != _cache.end();) {
            // A count of 1 means the cache is the only owner.
            if (it->second.use_count() > 1) {
                ++it;
                continue;
            }
            // erase returns the next entry, so the loop does not advance the iterator itself in
            // this case.
            it = _cache.erase(it);
            ++released;
            changed = true;
        }
    }
    return released;
}

} // namespace TesselEngine
