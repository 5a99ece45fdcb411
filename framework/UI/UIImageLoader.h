// Puts images into UI image slots on the main thread: web images ("http", "https") through a
// disk cache that keeps every download for good, local files ("file"), and sprites of asset
// bundles by asset path. Every sprite it makes goes into a 32 MiB least-recently-used memory
// cache keyed by the MD5 of the URI or path. A slot remembers the URI it asks for; a result
// for a URI the slot no longer asks for is dropped.
//
//   loader.Display(screen, avatarImage, "https://cdn.example/avatar/7.png", false);
//   loader.DisplaySprite(screen, icon, "Assets/Bundles/Farm/UI/Texture/icon.png", nullptr);
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"
#include "framework/UI/ITextureAssetBundle.h"
#include "framework/UI/IUIImageWebClient.h"
#include "framework/UI/IUriImage.h"
#include "framework/UI/MemoryCache.h"
#include "framework/UI/UIImageDisplayOptions.h"

#include <memory>
#include <string>

namespace QuenFramework::UI {

class UIImageLoader final {
public:
    static constexpr float DefaultPixelPerUnit = 100;
    static constexpr int64_t MemoryCacheCapacity = 33554432;

    // Web images go through the engine's web requests until SetWebClient gives another client.
    UIImageLoader();

    void Init(std::string cacheDir, UIImageDisplayOptions defaultDisplayOptions);
    void SetWebClient(std::unique_ptr<IUIImageWebClient> webClient);
    void ClearCache();
    void SetDefaultTextureAssetBundle(std::shared_ptr<ITextureAssetBundle> assetBundle);

    // Main thread only; context is a component of the calling screen: its object must be active
    // for a display to start, and the loads' routines run on it.
    void Display(TesselEngine::Behaviour* context, IUriImage* image, const std::string& uri, bool ignoreCache);
    void Display(TesselEngine::Behaviour* context, IUriImage* image, const std::string& uri, const UIImageDisplayOptions& options,
                 bool ignoreCache);
    // assetBundle null: the current scene's UI bundle.
    void DisplaySprite(TesselEngine::Behaviour* context, IUriImage* image, const std::string& resourcePath,
                       std::shared_ptr<ITextureAssetBundle> assetBundle);
    static void DisplaySprite(IUriImage* image, std::shared_ptr<TesselEngine::Sprite> sprite);
    void PrefetchWebImage(const std::string& uri);

    [[nodiscard]] static UIImageSource GetImageSource(const std::string& uri);
    [[nodiscard]] std::string GetLocalCachePath(const std::string& imageUri) const;
    [[nodiscard]] std::string GetLocalCacheFileUri(const std::string& imageUri) const;

    [[nodiscard]] const std::string& CacheDir() const { return _cacheDir; }
    [[nodiscard]] const UIImageDisplayOptions& DefaultDisplayOptions() const { return _defaultDisplayOptions; }
    [[nodiscard]] MemoryCache& Cache() { return *_memoryCache; }

private:
    // A slot and the liveness of the widget behind it (null for slots that are no widget).
    struct Slot {
        IUriImage* image = nullptr;
        std::shared_ptr<const TesselEngine::detail::ObjectLife> life;
        [[nodiscard]] bool AsksFor(const std::string& uri) const;
    };

    [[nodiscard]] static Slot MakeSlot(IUriImage* image);
    void StartWebLoad(TesselEngine::Behaviour* context, const Slot& slot, const std::string& uri, const UIImageDisplayOptions& options,
                      bool cacheChecked);
    void StartTextureLoad(TesselEngine::Behaviour* context, const Slot& slot, const std::string& uri, UIImageSource source,
                          const UIImageDisplayOptions& options, bool fromDiskCache);
    TesselEngine::Routine TextureLoad(TesselEngine::Ref<TesselEngine::Behaviour> context, Slot slot, std::string uri,
                                      UIImageSource source, UIImageDisplayOptions options, bool fromDiskCache);
    TesselEngine::Routine SpriteLoad(Slot slot, std::string resourcePath, std::shared_ptr<ITextureAssetBundle> assetBundle);
    static void ShowFailure(const Slot& slot, const UIImageDisplayOptions& options);

    std::string _cacheDir;
    UIImageDisplayOptions _defaultDisplayOptions;
    std::shared_ptr<ITextureAssetBundle> _defaultTextureAssetBundle;
    std::unique_ptr<MemoryCache> _memoryCache;
    std::unique_ptr<IUIImageWebClient> _webClient;
};

} // namespace QuenFramework::UI
