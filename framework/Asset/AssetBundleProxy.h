// The handle of one opened bundle: loads its assets by path and unloads it. An Editor proxy
// holds no engine bundle and refuses every load; on a device it never occurs.
//
//   auto proxy = repository.Get(static_cast<int32_t>(AssetBundleType::FarmUI));
//   auto panel = proxy->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Prefab/Panel.prefab");
#pragma once

#include "engine/Assets/AssetBundle.h"
#include "framework/Asset/AssetBundleType.h"

#include <memory>
#include <string_view>
#include <typeindex>

namespace QuenFramework::Asset {

class AssetBundleProxy final {
public:
    explicit AssetBundleProxy(AssetBundleSource source);
    AssetBundleProxy(AssetBundleSource source, std::shared_ptr<TesselEngine::AssetBundle> realAssetBundle);
    AssetBundleProxy(const AssetBundleProxy&) = delete;
    AssetBundleProxy& operator=(const AssetBundleProxy&) = delete;

    // The asset of that path, or null when the bundle has none (or was unloaded).
    // InvalidOperationException for the Editor source.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> LoadAsset(std::string_view assetPath) {
        return std::static_pointer_cast<T>(LoadAsset(assetPath, std::type_index(typeid(T))));
    }
    [[nodiscard]] std::shared_ptr<void> LoadAsset(std::string_view assetPath, std::type_index type);

    // The engine's asynchronous load of that asset; null once the bundle was unloaded.
    // InvalidOperationException for the Editor source.
    template <typename T>
    [[nodiscard]] std::shared_ptr<TesselEngine::AssetBundleRequest> LoadAssetAsync(std::string_view assetPath) {
        return LoadAssetAsync(assetPath, std::type_index(typeid(T)));
    }
    [[nodiscard]] std::shared_ptr<TesselEngine::AssetBundleRequest> LoadAssetAsync(std::string_view assetPath, std::type_index type);

    // Unloads the engine bundle (with the objects loaded from it when the flag is set) and drops
    // the handle; nothing for the Editor source or a proxy without engine bundle.
    void Unload(bool unloadAllLoadedObjects);

private:
    void CheckSource() const;

    AssetBundleSource _source;
    std::shared_ptr<TesselEngine::AssetBundle> _realAssetBundle;
};

} // namespace QuenFramework::Asset
