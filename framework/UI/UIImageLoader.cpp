/*
 * Fills image slots from the memory cache or, failing that, through routines that run on the
 * calling component. A web image first becomes a file in the cache directory, by an earlier or a
 * new download, and is then decoded from there like a local file. The slot's URI is written before
 * the load starts and compared again after each wait, which is how late results are recognised.
 * Decoded sprites enter the memory cache under the hash of the original URI or asset path. The
 * callbacks hold the loader as a plain pointer, so it must outlive the loads it started.
 */
#include "framework/UI/UIImageLoader.h"

#include "engine/Objects/GameObject.h"
#include "engine/Web/WebRequestAsyncOperation.h"
#include "engine/Web/WebRequestTexture.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/UI/EngineUIImageWebClient.h"
#include "framework/Utils/CryptoUtils.h"

#include <filesystem>
#include <system_error>

namespace QuenFramework::UI {

using Log::QuenLogger;
using TesselEngine::Behaviour;
using TesselEngine::Ref;
using TesselEngine::Routine;
using TesselEngine::Sprite;
using Utils::CryptoUtils;

namespace {

// Wrong use throws, while an inactive screen is only a quiet return in the callers.
// StartTextureLoad runs this again because it is also reached from callbacks.
void CheckCall(const Behaviour* context) {
    if (!MainThreadDispatcher::IsMainThread()) throw InvalidOperationException("MUST be called from MainThread");
    if (context == nullptr) throw ArgumentNullException("context");
}

bool IsActive(const Behaviour& context) { return context.gameObject() != nullptr && context.gameObject()->activeSelf(); }

// compare clamps the range to the text's length, so a text shorter than the prefix is simply
// unequal.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Lets go of a texture request when the routine ends, also when it is stopped while waiting.
struct RequestRelease {
    std::shared_ptr<TesselEngine::WebRequest> request;
    ~RequestRelease() {
        // A finished request is left alone; only one still in flight is aborted.
        if (request != nullptr && !request->isDone()) request->Abort();
    }
};

// A 200x100 texture gives the rectangle 0, 0, 200, 100 with the pivot at pixel (100, 50), which is
// 2 by 1 units.
std::shared_ptr<Sprite> BuildSprite(const std::shared_ptr<TesselEngine::Texture2D>& texture) {
    const TesselEngine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Sprite::Create(texture, whole, {0.5f, 0.5f}, UIImageLoader::DefaultPixelPerUnit, Sprite::Border{});
}

} // namespace

// Both pointers are filled here because the displays use them without a null test, also before
// Init.
UIImageLoader::UIImageLoader()
    : _memoryCache(std::make_unique<MemoryCache>(MemoryCacheCapacity)), _webClient(std::make_unique<EngineUIImageWebClient>()) {}

void UIImageLoader::Init(std::string cacheDir, UIImageDisplayOptions defaultDisplayOptions) {
    QuenLogger::Info("UIImageLoader.Init, cacheDir=" + cacheDir);
    // A new cache drops the sprites held so far. The web client and the default bundle survive a
    // second Init.
    _memoryCache = std::make_unique<MemoryCache>(MemoryCacheCapacity);
    _defaultDisplayOptions = std::move(defaultDisplayOptions);
    _cacheDir = std::move(cacheDir);
}

void UIImageLoader::SetWebClient(std::unique_ptr<IUIImageWebClient> webClient) {
    // StartWebLoad calls the client without a null test, so null is refused here.
    if (webClient == nullptr) throw ArgumentNullException("webClient");
    _webClient = std::move(webClient);
}

// Empties memory only. Files in the cache directory stay, and a later display of a web image can
// still decode from them.
void UIImageLoader::ClearCache() { _memoryCache->Clear(); }

void UIImageLoader::SetDefaultTextureAssetBundle(std::shared_ptr<ITextureAssetBundle> assetBundle) {
    // Null is accepted and leaves nothing to fall back on. Sprite loads already started keep the
    // bundle they were given.
    _defaultTextureAssetBundle = std::move(assetBundle);
}

void UIImageLoader::Display(Behaviour* context, IUriImage* image, const std::string& uri, bool ignoreCache) {
    // The options are passed by reference here but copied into each load, so a later Init does not
    // change one in flight.
    Display(context, image, uri, _defaultDisplayOptions, ignoreCache);
}

void UIImageLoader::Display(Behaviour* context, IUriImage* image, const std::string& uri, const UIImageDisplayOptions& options,
                            bool ignoreCache) {
    CheckCall(context);
    if (image == nullptr) throw ArgumentNullException("image");
    if (!IsActive(*context)) return;
    const UIImageSource source = GetImageSource(uri);
    if (source == UIImageSource::Unknown) return;
    // A repeat of the URI the slot already holds ends here without a callback, even with
    // ignoreCache set.
    if (!image->Uri().empty() && image->Uri() == uri) return;

    // Written before any lookup or load: from here on, results of earlier loads for another URI no
    // longer match the slot.
    image->SetUri(uri);
    std::shared_ptr<Sprite> cached;
    // ignoreCache skips only this lookup. A web image may still come from its disk file, and the
    // new sprite is stored in memory as usual.
    if (!ignoreCache && _memoryCache->TryGet(CryptoUtils::GetStringMD5(uri), cached)) {
        image->SetSprite(cached);
        if (options.OnCompleted) options.OnCompleted();
        return;
    }
    // A reused slot keeps its previous picture until the new result arrives.
    if (image->Sprite() == nullptr && options.LoadingSprite != nullptr) image->SetSprite(options.LoadingSprite);

    const Slot slot = MakeSlot(image);
    if (source == UIImageSource::Local) {
        StartTextureLoad(context, slot, uri, UIImageSource::Local, options, false);
        return;
    }
    StartWebLoad(context, slot, uri, options, false);
}

void UIImageLoader::DisplaySprite(Behaviour* context, IUriImage* image, const std::string& resourcePath,
                                  std::shared_ptr<ITextureAssetBundle> assetBundle) {
    CheckCall(context);
    if (image == nullptr) throw ArgumentNullException("image");
    if (!IsActive(*context)) return;
    // Unlike Display, there is no early return for an unchanged path: each call looks in the cache
    // again and loads on a miss.
    image->SetUri(resourcePath);
    std::shared_ptr<Sprite> cached;
    if (_memoryCache->TryGet(CryptoUtils::GetStringMD5(resourcePath), cached)) {
        image->SetSprite(cached);
        return;
    }
    // The fallback is chosen now, so changing the default bundle later does not affect this load.
    if (assetBundle == nullptr) assetBundle = _defaultTextureAssetBundle;
    context->StartCoroutine(SpriteLoad(MakeSlot(image), resourcePath, std::move(assetBundle)));
}

// Leaves Uri() as it was, so a load still running for that URI replaces this sprite when it
// succeeds.
void UIImageLoader::DisplaySprite(IUriImage* image, std::shared_ptr<Sprite> sprite) {
    if (image == nullptr || sprite == nullptr) return;
    image->SetSprite(std::move(sprite));
}

void UIImageLoader::PrefetchWebImage(const std::string& uri) { (void)uri; }

UIImageSource UIImageLoader::GetImageSource(const std::string& uri) {
    if (StartsWith(uri, "https") || StartsWith(uri, "http")) return UIImageSource::Web;
    if (StartsWith(uri, "file")) return UIImageSource::Local;
    return UIImageSource::Unknown;
}

// The same URI gives the same name while the directory is unchanged. Download, decoding and
// removal each compute the path anew and rely on that.
std::string UIImageLoader::GetLocalCachePath(const std::string& imageUri) const {
    return (std::filesystem::path(_cacheDir) / CryptoUtils::GetStringMD5(imageUri)).string();
}

std::string UIImageLoader::GetLocalCacheFileUri(const std::string& imageUri) const { return "file://" + GetLocalCachePath(imageUri); }

bool UIImageLoader::Slot::AsksFor(const std::string& uri) const {
    // Liveness is tested before image is touched, since the pointer dangles once the widget is
    // destroyed. A slot without a life token must itself outlive the load.
    if (life != nullptr && !life->alive) return false;
    return image->Uri() == uri;
}

UIImageLoader::Slot UIImageLoader::MakeSlot(IUriImage* image) {
    // A cast across the hierarchy: the slot interface knows nothing of engine objects, but a
    // widget implementing it is both.
    const auto* object = dynamic_cast<const TesselEngine::Object*>(image);
    return Slot{image, object != nullptr ? object->LifeToken() : nullptr};
}

// cacheChecked: the disk-cache file was found and did not decode, so download it again at once.
void UIImageLoader::StartWebLoad(Behaviour* context, const Slot& slot, const std::string& uri, const UIImageDisplayOptions& options,
                                 bool cacheChecked) {
    // The component may be destroyed before the client answers; the Ref then yields null where a
    // raw pointer would dangle.
    const Ref<Behaviour> contextRef(context);
    _webClient->Run([this, contextRef, slot, uri, options, cacheChecked] {
        const std::string path = GetLocalCachePath(uri);
        std::error_code error;
        // The error_code overload does not throw. A failed test counts as no file and leads to a
        // download.
        if (!cacheChecked && std::filesystem::exists(path, error)) {
            QuenLogger::Verbose("WebTextureLoader cache hit: " + path + ", uri: " + uri);
            // The step may be on the client's own loop, while the slot and the routine belong to
            // the main thread.
            MainThreadDispatcher::Run([this, contextRef, slot, uri, options] {
                Behaviour* liveContext = contextRef.Get();
                if (liveContext == nullptr || !slot.AsksFor(uri)) return;
                StartTextureLoad(liveContext, slot, uri, UIImageSource::Web, options, true);
            });
            return;
        }
        std::filesystem::create_directories(_cacheDir, error);
        _webClient->Download(uri, path, [this, contextRef, slot, uri, options](bool successful) {
            Behaviour* liveContext = contextRef.Get();
            // Neither callback runs for a stale slot, but the downloaded file stays for a later
            // display.
            if (liveContext == nullptr || !slot.AsksFor(uri)) return;
            if (!successful) {
                ShowFailure(slot, options);
                return;
            }
            // Passing false marks the file as fresh, so a decoding failure is reported instead of
            // causing another download.
            StartTextureLoad(liveContext, slot, uri, UIImageSource::Web, options, false);
        });
    });
}

void UIImageLoader::StartTextureLoad(Behaviour* context, const Slot& slot, const std::string& uri, UIImageSource source,
                                     const UIImageDisplayOptions& options, bool fromDiskCache) {
    CheckCall(context);
    // Checked again because the object may have been deactivated during the download; the load
    // then ends without a callback.
    if (!IsActive(*context)) return;
    context->StartCoroutine(TextureLoad(Ref<Behaviour>(context), slot, uri, source, options, fromDiskCache));
}

// Parameters are taken by value: the coroutine keeps its copies across the wait, where references
// to the caller's locals would dangle.
Routine UIImageLoader::TextureLoad(Ref<Behaviour> context, Slot slot, std::string uri, UIImageSource source,
                                   UIImageDisplayOptions options, bool fromDiskCache) {
    const std::string requestUri = source == UIImageSource::Web ? GetLocalCacheFileUri(uri) : uri;
    RequestRelease release{TesselEngine::WebRequestTexture::GetTexture(requestUri, true)};
    auto request = release.request;
    (void)request->SendWebRequest();
    // Awaited from a named local: gcc 12 destroys a capturing lambda written inside the co_await
    // expression twice, which here dropped one reference to the request too many.
    auto sent = TesselEngine::WaitUntil([request] { return request->isDone(); });
    co_await std::move(sent);

    // The slot may have been reused or destroyed during the wait. The result is then dropped
    // before decoding and is not cached.
    if (!slot.AsksFor(uri)) co_return;
    auto texture = TesselEngine::WebRequestTexture::GetContent(*request);
    if (texture != nullptr) {
        auto sprite = BuildSprite(texture);
        // The key is the original URI, not the file address, because Display looks it up that way.
        // The local pointer keeps the sprite alive even if the cache evicts it at once.
        _memoryCache->Set(CryptoUtils::GetStringMD5(uri), sprite);
        slot.image->SetSprite(std::move(sprite));
        if (options.OnCompleted) options.OnCompleted();
        co_return;
    }
    // Only downloaded copies are removed; a local file belongs to whoever named it.
    if (source == UIImageSource::Web) {
        // A cache file that does not decode would fail every later display for good: drop it,
        // and fetch it once more when it came from the cache rather than a fresh download.
        std::error_code error;
        std::filesystem::remove(GetLocalCachePath(uri), error);
        if (fromDiskCache && context.Get() != nullptr) {
            // The second attempt skips the disk test and comes back as a fresh download, so there
            // is at most one retry.
            StartWebLoad(context.Get(), slot, uri, options, true);
            co_return;
        }
    }
    ShowFailure(slot, options);
}

Routine UIImageLoader::SpriteLoad(Slot slot, std::string resourcePath, std::shared_ptr<ITextureAssetBundle> assetBundle) {
    // No scene has given its UI bundle yet, or it is gone: nothing to load from.
    if (assetBundle == nullptr) co_return;
    auto request = assetBundle->LoadAssetAsync(resourcePath, std::type_index(typeid(Sprite)));
    if (request == nullptr) co_return;
    auto loaded = TesselEngine::WaitUntil([request] { return request->isDone(); });
    co_await std::move(loaded);
    auto sprite = request->Asset<Sprite>();
    if (sprite == nullptr) co_return;
    // Cached before the slot is checked, so the finished load serves the next display even if this
    // slot has moved on.
    _memoryCache->Set(CryptoUtils::GetStringMD5(resourcePath), sprite);
    if (slot.AsksFor(resourcePath)) slot.image->SetSprite(std::move(sprite));
}

// Uses the image unchecked, so callers test AsksFor first. The sprite is set before the callback,
// which therefore sees the final picture.
void UIImageLoader::ShowFailure(const Slot& slot, const UIImageDisplayOptions& options) {
    if (options.FailureSprite != nullptr) slot.image->SetSprite(options.FailureSprite);
    if (options.OnFailure) options.OnFailure();
}

} // namespace QuenFramework::UI
