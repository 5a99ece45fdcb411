// The handle of one opened bundle: loads its assets by path and unloads it. An Editor proxy
// holds no engine bundle and refuses every load; on a device it never occurs. For the scene
// framework it also hands out the bundle's object templates, parsed once per path.
//
//   auto proxy = repository.Get(static_cast<int32_t>(AssetBundleType::FarmUI));
//   auto panel = proxy->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Prefab/Panel.prefab");
#pragma once

#include "engine/Assets/AssetBundle.h"
#include "engine/Objects/GameObject.h"
#include "framework/Asset/AssetBundleType.h"
#include "framework/Scenes/SceneAssetBundles.h"
#include "framework/UI/ITextureAssetBundle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace QuenFramework::Asset {

class AssetBundleProxy final : public Scenes::ISceneAssetBundle, public UI::ITextureAssetBundle {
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
    [[nodiscard]] std::shared_ptr<TesselEngine::AssetBundleRequest> LoadAssetAsync(std::string_view assetPath,
                                                                                 std::type_index type) override;

    // The object template at that asset path, kept until Unload; null when the bundle has no
    // such entry or it is not a template. InvalidOperationException for the Editor source.
    [[nodiscard]] const TesselEngine::GameObject* LoadGameObject(const std::string& name) override;

    // Unloads the engine bundle (with the objects loaded from it when the flag is set) and drops
    // the handle; nothing for the Editor source or a proxy without engine bundle.
    void Unload(bool unloadAllLoadedObjects);

private:
    void CheckSource() const;

    AssetBundleSource _source;
    std::shared_ptr<TesselEngine::AssetBundle> _realAssetBundle;
    std::map<std::string, std::unique_ptr<TesselEngine::GameObject>, std::less<>> _templates;
};

} // namespace QuenFramework::Asset
