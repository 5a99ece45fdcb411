// An opened bundle file (runtime form, see BundleFormat.h): its named assets, loaded by path.
//
//   auto op = AssetBundle::RecompressAssetBundleAsync(shipped, cached, BuildCompression::UncompressedRuntime);
//   while (!op->isDone()) engine.Step();                   // progress() climbs to 1
//   std::string error;
//   auto bundle = AssetBundle::LoadFromFile(cached, error); // null, with error, on a damaged file
//   auto panel = bundle->LoadAsset<TextAsset>("Assets/Bundles/Farm/UI/Prefab/Panel.prefab");
//   auto icon = bundle->LoadAsset<Sprite>("Assets/Bundles/Farm/UI/Texture/icon.png");
//   bundle->Unload(true);
//
// Asset types: TextAsset (the bytes of any entry; templates, materials and controllers are JSON
// text), Texture2D and Sprite (image entries, decoded once and shared), Material and
// AnimatorController (their entries, read once and shared), AudioClip (audio entries holding
// MP3 bytes, their length read once and shared). Main thread only; opened
// bundles stay listed by GetAllLoadedAssetBundles until unloaded, and belong to the running Engine.
#pragma once

#include "engine/Assets/AssetBundleRecompressOperation.h"
#include "engine/Assets/AssetBundleRequest.h"
#include "engine/Assets/BundleFormat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TesselEngine {

class AssetBundle final : public std::enable_shared_from_this<AssetBundle> {
    struct Token {};

public:
    AssetBundle(Token, std::string path, std::vector<uint8_t> bytes, std::vector<BundleTableEntry> table);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Opens a runtime-form bundle file. Null when the file is missing, unreadable, damaged,
    // truncated or compressed; error says which and why (also written to the console).
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string& error);
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);

    // Rewrites inputPath (compressed or runtime form) as the runtime form at outputPath. The
    // output appears whole or not at all. expectedCRC, when not 0, is the CRC-32 the runtime form
    // must have. The priority is recorded; the worker runs at the process's normal priority.
    [[nodiscard]] static std::shared_ptr<AssetBundleRecompressOperation> RecompressAssetBundleAsync(
        const std::string& inputPath, const std::string& outputPath, BuildCompression method, uint32_t expectedCRC = 0,
        ThreadPriority priority = ThreadPriority::Low);

    [[nodiscard]] static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    // The file name the bundle was opened from.
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] bool IsLoaded() const { return _loaded; }
    [[nodiscard]] bool Contains(std::string_view assetName) const;
    // Entry names in file order.
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;

    // The asset of that name as type; null when the bundle is unloaded, has no such entry, the
    // type does not fit the entry, or an image entry does not decode (logged).
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::static_pointer_cast<T>(LoadAsset(assetName, std::type_index(typeid(T))));
    }
    [[nodiscard]] std::shared_ptr<void> LoadAsset(std::string_view assetName, std::type_index type);

    template <typename T>
    [[nodiscard]] std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName) {
        return LoadAssetAsync(assetName, std::type_index(typeid(T)));
    }
    [[nodiscard]] std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, std::type_index type);

    // Closes the bundle: no more loads, the file's bytes are freed, and the bundle leaves the
    // loaded list. With unloadAllLoadedObjects the bundle also lets go of the assets it loaded at
    // once; without, it keeps them until Resources::UnloadUnusedAssets finds nobody else holds them.
    void Unload(bool unloadAllLoadedObjects);

    // Drops loaded assets that only this bundle still holds; how many went.
    size_t ReleaseUnusedAssets();
    [[nodiscard]] bool HasLoadedAssets() const { return !_cache.empty(); }
    [[nodiscard]] size_t LoadedAssetCount() const { return _cache.size(); }

private:
    using CacheKey = std::pair<std::string, std::type_index>;

    const BundleTableEntry* Find(std::string_view assetName) const;
    std::shared_ptr<void> Create(const BundleTableEntry& entry, std::type_index type);
    std::shared_ptr<void> CreateFromJson(const BundleTableEntry& entry, std::type_index type, std::string_view text);

    std::string _path;
    std::string _name;
    std::vector<uint8_t> _bytes;
    std::vector<BundleTableEntry> _table;
    std::unordered_map<std::string_view, size_t> _index;   // views into _table's names
    std::map<CacheKey, std::shared_ptr<void>> _cache;
    bool _loaded = true;
};

} // namespace TesselEngine
