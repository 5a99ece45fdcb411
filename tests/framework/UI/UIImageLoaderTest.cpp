// The image loader against the web peer and the disk: web images through the disk cache, file
// URIs, the memory cache, slots that change their URI mid-load, failures, and low memory.
#include "tests/framework/support/LoadedModule.h"
#include "tests/framework/support/UIImageTestSupport.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleFormat.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Application.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/Core/Exceptions.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/CryptoUtils.h"
#include "support/Wait.h"
#include "tools/web_peer/WebPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

using QuenFramework::UI::UIImageDisplayOptions;
using QuenFramework::UI::UIImageLoader;
using QuenFramework::UI::UIImageSource;
using QuenFramework::UI::UriImage;
using QuenFramework::Utils::CryptoUtils;
using TesselEngine::GameObject;
using TesselEngine::Sprite;
using TesselEngine::Texture2D;
namespace fs = std::filesystem;

namespace {

// The sprite covers its whole texture. Tests pick the size to tell images apart and to set the
// cache cost, which is 4 bytes per pixel.
std::shared_ptr<Sprite> SpriteOf(int width, int height) {
    return Sprite::Create(std::make_shared<Texture2D>(width, height), {0, 0, static_cast<float>(width), static_cast<float>(height)},
                          {0.5f, 0.5f});
}

// The temporary stream closes at the end of its statement, so the bytes are written out before a
// caller goes on to load the file.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so a missing cache file compares unequal
// to the served image.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets its own folder, web peer and loader. The loader is separate from the one the
// application owns, so cache counts start at zero.
class UIImageLoaderTest : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("uiimageloader-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "served");
        WriteFile(root / "served" / "a.png", QuenTest::MakePng(4, 2));
        WriteFile(root / "served" / "b.png", QuenTest::MakePng(3, 3));
        peer.ServeFolder("/img", (root / "served").string());
        peer.Start();

        // The failure sprite is kept as a member so that tests can compare by identity: a slot
        // showing it got this very object, not merely an image of the same size.
        failure = SpriteOf(1, 1);
        options.FailureSprite = failure;
        // The counters are shared by every load that uses these options, so a test that needs to
        // tell two loads apart gives one of them its own options.
        options.OnCompleted = [this] { ++completed; };
        options.OnFailure = [this] { ++failed; };
        // The cache folder sits under the test's root, so the cleanup removes it together with the
        // served files.
        loader.Init((root / "InternalDownloadCache").string(), UIImageDisplayOptions{});

        screen = GameObject::Create("screen")->AddComponent<QuenTest::ImageScreen>();
        slot = NewSlot("slot");
    }
    // The module goes down first, while the peer still runs, and the folder is deleted last
    // because both the peer and the disk cache use it.
    void TearDown() override {
        LoadedModuleTest::TearDown();
        peer.Stop();
        fs::remove_all(root);
    }

    // The pointer is not owned by the caller: the component lives with its game object and must
    // not be used after that object is destroyed.
    UriImage* NewSlot(const std::string& name) { return GameObject::Create(name)->AddComponent<UriImage>(); }
    [[nodiscard]] std::string Url(const std::string& file) const { return peer.BaseUrl() + "/img/" + file; }
    // Paths are compared whole, so the count shows how many downloads of one file reached the
    // peer, which is how tests tell a cache hit from a new request.
    [[nodiscard]] size_t RequestsFor(const std::string& file) const {
        size_t count = 0;
        for (const auto& r : peer.Requests()) count += r.Path == "/img/" + file ? 1 : 0;
        return count;
    }
    bool StepUntil(const std::function<bool()>& condition) { return QuenTest::StepUntil(*engine, condition); }
    // Enough frames for every queued hop, routine and local file read to settle.
    void Settle() {
        engine->RunFrames(20, 0);
    }

    fs::path root;
    QuenTools::Web::WebPeer peer;
    UIImageLoader loader;
    UIImageDisplayOptions options;
    std::shared_ptr<Sprite> failure;
    int completed = 0;
    int failed = 0;
    QuenTest::ImageScreen* screen = nullptr;
    UriImage* slot = nullptr;
};

TEST_F(UIImageLoaderTest, SourcesByCaseSensitivePrefix) {
    struct Case {
        const char* uri;
        UIImageSource source;
    };
    // The upper-case scheme is unknown because the prefix is compared as written, without folding
    // case.
    const Case cases[] = {{"https://a/b.png", UIImageSource::Web}, {"http://a/b.png", UIImageSource::Web},
                          {"file:///tmp/b.png", UIImageSource::Local}, {"HTTP://a/b.png", UIImageSource::Unknown},
                          {"ftp://a/b.png", UIImageSource::Unknown}, {"", UIImageSource::Unknown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(UIImageLoader::GetImageSource(c.uri), c.source);
        if (c.source != UIImageSource::Unknown) continue;
        // The marker value shows that an unknown source is refused before the slot is touched: a
        // Display that got further would have replaced it.
        slot->SetUri("before");
        loader.Display(screen, slot, c.uri, options, false);
        EXPECT_EQ(slot->Uri(), "before");
    }
    // The cache file name is the MD5 of the full URI and nothing else, so the file extension is
    // lost and the image type has to come from the bytes.
    EXPECT_EQ(loader.GetLocalCachePath("https://a/b.png"), (root / "InternalDownloadCache" / CryptoUtils::GetStringMD5("https://a/b.png")).string());
    EXPECT_EQ(loader.GetLocalCacheFileUri("x"), "file://" + loader.GetLocalCachePath("x"));
}

TEST_F(UIImageLoaderTest, WebImageIsDownloadedOnceIntoTheDiskCacheAndShown) {
    const std::string url = Url("a.png");
    loader.Display(screen, slot, url, options, false);
    loader.Display(screen, slot, url, options, true);  // the same URI again: skipped, cache or not
    // Waiting for either outcome ends the loop as soon as the load fails, instead of running until
    // the step limit.
    ASSERT_TRUE(StepUntil([&] { return completed > 0 || failed > 0; }));
    // The extra frames give the second Display time to show up as another completion or request,
    // if it had wrongly started a load.
    Settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_NE(slot->Sprite(), nullptr);
    EXPECT_EQ(slot->Sprite()->texture->width(), 4);
    EXPECT_EQ(slot->Sprite()->rect.height, 2);
    EXPECT_EQ(slot->Sprite()->pixelsPerUnit, UIImageLoader::DefaultPixelPerUnit);
    EXPECT_EQ(slot->Sprite()->pivot, (TesselEngine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(RequestsFor("a.png"), 1u);
    // Stored as the bytes came, under the MD5 of the URI, without extension.
    EXPECT_EQ(ReadFile(root / "InternalDownloadCache" / CryptoUtils::GetStringMD5(url)), ReadFile(root / "served" / "a.png"));

    // After the memory cache is emptied, another slot loads it from disk, even with ignoreCache.
    loader.ClearCache();
    auto* other = NewSlot("other");
    loader.Display(screen, other, url, options, true);
    ASSERT_TRUE(StepUntil([&] { return completed > 1 || failed > 0; }));
    EXPECT_NE(other->Sprite(), nullptr);
    // The sprite is a new object decoded from the cache file, while the request count stays at
    // one. So ignoreCache passes over the memory cache but still accepts the file on disk.
    EXPECT_NE(other->Sprite(), slot->Sprite());
    EXPECT_EQ(RequestsFor("a.png"), 1u);
}

TEST_F(UIImageLoaderTest, FileUriLoadsFromDiskAndLaterDisplaysHitTheMemoryCache) {
    const fs::path file = root / "local.png";
    WriteFile(file, QuenTest::MakePng(5, 5));
    const std::string uri = "file://" + file.string();
    auto loading = SpriteOf(2, 2);
    options.LoadingSprite = loading;
    loader.Display(screen, slot, uri, options, false);
    // No frame has run yet, so the loading sprite is set inside the Display call itself and not by
    // the load that follows.
    EXPECT_EQ(slot->Sprite(), loading);
    ASSERT_TRUE(StepUntil([&] { return completed > 0 || failed > 0; }));
    ASSERT_EQ(completed, 1);
    ASSERT_NE(slot->Sprite(), nullptr);
    EXPECT_EQ(slot->Sprite()->texture->width(), 5);
    EXPECT_EQ(loader.Cache().Count(), 1u);
    // A cached sprite costs width times height times 4 bytes, here 100.
    EXPECT_EQ(loader.Cache().CurSize(), 5 * 5 * 4);

    // A second slot shows the same sprite at once from the memory cache; with ignoreCache it loads.
    auto* other = NewSlot("other");
    loader.Display(screen, other, uri, options, false);
    EXPECT_EQ(other->Sprite(), slot->Sprite());
    // The completion callback runs inside Display on a memory hit. A caller must be ready for it
    // before the call returns.
    EXPECT_EQ(completed, 2);
    auto* third = NewSlot("third");
    loader.Display(screen, third, uri, options, true);
    // The entry is still in the memory cache, yet the loading sprite appears, which shows that
    // ignoreCache skips the lookup.
    EXPECT_EQ(third->Sprite(), loading);
    ASSERT_TRUE(StepUntil([&] { return completed > 2; }));
    EXPECT_NE(third->Sprite(), slot->Sprite());
}

TEST_F(UIImageLoaderTest, MemoryCacheHitsByTheMd5OfTheUri) {
    const std::string uri = "https://nowhere.invalid/avatar.png";
    auto sprite = SpriteOf(8, 8);
    // The entry is seeded under the same key that Display computes, so the sprite is found without
    // a load and set before any frame runs.
    loader.Cache().Set(CryptoUtils::GetStringMD5(uri), sprite);
    loader.Display(screen, slot, uri, options, false);
    EXPECT_EQ(slot->Sprite(), sprite);
    EXPECT_EQ(completed, 1);
    Settle();
    EXPECT_EQ(peer.Requests().size(), 0u);
}

TEST_F(UIImageLoaderTest, AResultIsAppliedOnlyWhileTheSlotStillAsksForIt) {
    // Holding the reply keeps the first load in flight while the slot is given another URI.
    peer.HoldRoute("/img/a.png");
    loader.Display(screen, slot, Url("a.png"), options, false);
    // The zero wait makes the check a plain poll, so the engine keeps running frames between
    // checks; blocking here would stall the frames that send the request.
    ASSERT_TRUE(StepUntil([&] { return peer.WaitUntilHeld("/img/a.png", 1, std::chrono::milliseconds(0)); }));
    int bCompleted = 0;
    UIImageDisplayOptions bOptions;
    // The second load has a counter of its own, so the shared counters speak for the first load
    // alone at the end.
    bOptions.OnCompleted = [&] { ++bCompleted; };
    loader.Display(screen, slot, Url("b.png"), bOptions, false);
    ASSERT_TRUE(StepUntil([&] { return bCompleted > 0; }));
    ASSERT_NE(slot->Sprite(), nullptr);
    const auto shownB = slot->Sprite();
    EXPECT_EQ(shownB->texture->width(), 3);

    peer.Release("/img/a.png");
    const fs::path aCache = root / "InternalDownloadCache" / CryptoUtils::GetStringMD5(Url("a.png"));
    // The late download still reaches the disk cache, although the slot no longer wants it. Its
    // arrival marks the point from which a wrong update could follow.
    ASSERT_TRUE(StepUntil([&] { return fs::exists(aCache); }));
    Settle();
    EXPECT_EQ(slot->Sprite(), shownB);
    // Neither callback runs for an overtaken load: it counts as dropped, not as failed.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(loader.Cache().Count(), 1u);  // A never reached the texture load
}

TEST_F(UIImageLoaderTest, FailedLoadsShowTheFailureSprite) {
    struct Case {
        const char* name;
        // The URI is built by a function so that each case writes its file just before it is used.
        std::function<std::string()> uri;
    };
    const Case cases[] = {
        {"http error", [&] { return peer.BaseUrl() + "/status/404"; }},
        {"missing file", [&] { return "file://" + (root / "missing.png").string(); }},
        {"file that is no image", [&] {
             WriteFile(root / "bad.png", "not an image");
             return "file://" + (root / "bad.png").string();
         }},
        {"image wider than the decoder takes", [&] {
             // The decoder's limit is 8192 pixels a side, so 8193 is the first width it refuses. A
             // height of one keeps the file small.
             WriteFile(root / "wide.png", QuenTest::MakePng(8193, 1));
             return "file://" + (root / "wide.png").string();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = NewSlot(c.name);
        // The failure counter runs on across the cases, so each one compares with the value from
        // before its own load.
        const int before = failed;
        const std::string uri = c.uri();
        loader.Display(screen, target, uri, options, false);
        ASSERT_TRUE(StepUntil([&] { return failed > before; }));
        EXPECT_EQ(target->Sprite(), failure);
        EXPECT_EQ(completed, 0);
        // A failed load leaves no file behind, or the next attempt would find an error page or a
        // broken image in the disk cache.
        EXPECT_FALSE(fs::exists(loader.GetLocalCachePath(uri)));
        // A repeat of the same URI is skipped, also after a failure.
        loader.Display(screen, target, uri, options, false);
        Settle();
        EXPECT_EQ(failed, before + 1);
    }
}

TEST_F(UIImageLoaderTest, ACachedFileThatDoesNotDecodeIsDownloadedAgain) {
    const std::string url = Url("a.png");
    // The bad file is planted where the loader looks first, so the load begins with a disk hit
    // that cannot be decoded.
    WriteFile(loader.GetLocalCachePath(url), "truncated");
    loader.Display(screen, slot, url, options, false);
    ASSERT_TRUE(StepUntil([&] { return completed > 0 || failed > 0; }));
    // The bad file is not reported as a failure: the loader falls back to the network, and the
    // caller sees a single completion.
    EXPECT_EQ(completed, 1);
    ASSERT_NE(slot->Sprite(), nullptr);
    EXPECT_EQ(slot->Sprite()->texture->width(), 4);
    EXPECT_EQ(RequestsFor("a.png"), 1u);
    // The download replaced the broken file, so later loads can be served from disk again.
    EXPECT_EQ(ReadFile(loader.GetLocalCachePath(url)), ReadFile(root / "served" / "a.png"));
}

TEST_F(UIImageLoaderTest, ADestroyedContextOrSlotDropsTheResult) {
    peer.HoldRoute("/img/a.png");
    loader.Display(screen, slot, Url("a.png"), options, false);
    ASSERT_TRUE(StepUntil([&] { return peer.WaitUntilHeld("/img/a.png", 1, std::chrono::milliseconds(0)); }));
    // The context is destroyed while the reply is held back. The slot still exists and still asks
    // for this URI, so the missing context is the reason its result is dropped.
    TesselEngine::Object::DestroyImmediate(screen->gameObject());
    peer.Release("/img/a.png");
    ASSERT_TRUE(StepUntil([&] { return fs::exists(loader.GetLocalCachePath(Url("a.png"))); }));
    Settle();
    EXPECT_EQ(slot->Sprite(), nullptr);
    // A dropped result is silent: callers cannot count on a callback once the screen that asked is
    // gone.
    EXPECT_EQ(completed + failed, 0);
}

TEST_F(UIImageLoaderTest, ContractErrorsAndAnInactiveContext) {
    EXPECT_THROW(loader.Display(nullptr, slot, Url("a.png"), options, false), QuenFramework::ArgumentNullException);
    bool threw = false;
    // The exception has to be caught inside the thread, since one leaving the thread function
    // would end the process. The flag is read after the join, so it needs no lock.
    std::thread worker([&] {
        try {
            loader.Display(screen, slot, Url("a.png"), options, false);
        } catch (const QuenFramework::InvalidOperationException& e) {
            threw = std::string(e.what()) == "MUST be called from MainThread";
        }
    });
    worker.join();
    EXPECT_TRUE(threw);

    // An inactive context is ignored without an error, unlike a null one. Both calls return before
    // they record a URI on the slot.
    screen->gameObject()->SetActive(false);
    loader.Display(screen, slot, Url("a.png"), options, false);
    loader.DisplaySprite(screen, slot, "Assets/Bundles/x.png", nullptr);
    EXPECT_EQ(slot->Uri(), "");
}

TEST_F(UIImageLoaderTest, BundleSpritesFromTheMemoryCacheAndNothingWithoutABundle) {
    const std::string path = "Assets/Bundles/Farm/UI/Texture/icon.png";
    loader.DisplaySprite(screen, slot, path, nullptr);  // no scene has set its UI bundle
    Settle();
    // The path is recorded even though there is no bundle to load from; the slot simply shows
    // nothing.
    EXPECT_EQ(slot->Uri(), path);
    EXPECT_EQ(slot->Sprite(), nullptr);

    auto sprite = SpriteOf(16, 16);
    loader.Cache().Set(CryptoUtils::GetStringMD5(path), sprite);
    loader.DisplaySprite(screen, slot, path, nullptr);
    // The slot already holds this path, yet the call is not skipped: unlike Display, DisplaySprite
    // looks in the memory cache again for a repeated path.
    EXPECT_EQ(slot->Sprite(), sprite);

    // A null sprite is ignored here, so this overload cannot be used to clear a slot.
    UIImageLoader::DisplaySprite(slot, nullptr);
    EXPECT_EQ(slot->Sprite(), sprite);
}

TEST_F(UIImageLoaderTest, BundleSpritesLoadThroughTheScenesBundleProxy) {
    const std::string icon = "Assets/Bundles/Farm/UI/Texture/icon.png";
    const std::string note = "Assets/Bundles/Farm/UI/Text/note.txt";
    const std::string png = QuenTest::MakePng(6, 4);
    const std::string text = "not a sprite";
    // The bundle is built in memory with one image and one text entry, so the same file serves
    // both the normal load and the entry that is no sprite.
    const auto bytes = TesselEngine::BundleFormat::WriteRuntime(
        {{icon, TesselEngine::BundleEntryType::Image, std::vector<uint8_t>(png.begin(), png.end())},
         {note, TesselEngine::BundleEntryType::Text, std::vector<uint8_t>(text.begin(), text.end())}});
    const fs::path file = root / "farmui";
    WriteFile(file, std::string(bytes.begin(), bytes.end()));
    auto proxy = std::make_shared<QuenFramework::Asset::AssetBundleProxy>(QuenFramework::Asset::AssetBundleSource::Local,
                                                                          TesselEngine::AssetBundle::LoadFromFile(file.string()));
    // This sets the bundle used when DisplaySprite gets a null proxy, as the first call below
    // does.
    loader.SetDefaultTextureAssetBundle(proxy);

    loader.DisplaySprite(screen, slot, icon, nullptr);
    ASSERT_TRUE(StepUntil([&] { return slot->Sprite() != nullptr; }));
    EXPECT_EQ(slot->Sprite()->texture->width(), 6);
    EXPECT_EQ(loader.Cache().Count(), 1u);

    // An entry that is no sprite, and any entry once the bundle was unloaded, leave the slot as it is.
    auto* other = NewSlot("other");
    loader.DisplaySprite(screen, other, note, proxy);
    Settle();
    EXPECT_EQ(other->Sprite(), nullptr);
    // The count is still the one icon: an entry that gives no sprite is not cached either.
    EXPECT_EQ(loader.Cache().Count(), 1u);
    proxy->Unload(true);
    // The cache must be emptied as well, because the icon loaded earlier would otherwise be served
    // from memory and hide the unloaded bundle.
    loader.ClearCache();
    loader.DisplaySprite(screen, other, icon, nullptr);
    Settle();
    EXPECT_EQ(other->Sprite(), nullptr);
    EXPECT_EQ(loader.Cache().Count(), 0u);
}

TEST(UIImageMemoryCache, EvictsTheLeastRecentlyUsedPastTheBudget) {
    TesselEngine::Engine engine;  // evictions ask it to release unreferenced assets
    struct Case {
        const char* name;
        bool touchFirst;
        int victim;
    };
    const Case cases[] = {{"untouched: the first goes", false, 0}, {"first touched: the second goes", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenFramework::UI::MemoryCache cache(UIImageLoader::MemoryCacheCapacity);
        // A sprite of 1024 by 1024 costs 4 MiB, so eight of them fill the 32 MiB budget exactly.
        // Being level with the budget evicts nothing.
        for (int i = 0; i < 8; ++i) cache.Set("key" + std::to_string(i), SpriteOf(1024, 1024));
        EXPECT_EQ(cache.CurSize(), UIImageLoader::MemoryCacheCapacity);
        std::shared_ptr<Sprite> found;
        if (c.touchFirst) {
            // A lookup counts as a use: it moves key0 to the recent end, which leaves key1 as the
            // oldest entry.
            ASSERT_TRUE(cache.TryGet("key0", found));
        }
        cache.Set("key8", SpriteOf(1024, 1024));
        EXPECT_EQ(cache.Count(), 8u);
        EXPECT_EQ(cache.CurSize(), UIImageLoader::MemoryCacheCapacity);
        // The ninth sprite goes 4 MiB over, so one eviction is enough and every key except the
        // victim must still be found.
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(cache.TryGet("key" + std::to_string(i), found), i != c.victim) << i;
    }

    QuenFramework::UI::MemoryCache cache(100);
    cache.Set("a", SpriteOf(4, 4));
    cache.Set("a", SpriteOf(2, 2));  // a replaced entry costs only its new sprite
    // The first sprite cost 64 bytes and the second costs 16. If the replaced one were still
    // counted, the size would be 80.
    EXPECT_EQ(cache.CurSize(), 16);
    cache.Set("b", nullptr);
    // Storing a null sprite adds no entry, so a later lookup cannot report a hit without a sprite.
    EXPECT_EQ(cache.Count(), 1u);
    cache.Set("huge", SpriteOf(8, 8));  // alone above the budget: it and everything older go
    // The new sprite costs 256 bytes against a budget of 100. Eviction starts with the oldest
    // entry, and removing that is not enough, so the new one goes too.
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.CurSize(), 0);
    EXPECT_EQ(QuenFramework::UI::MemoryCache::ToSize(*SpriteOf(8192, 8192)), int64_t{8192} * 8192 * 4);
}

TEST_F(UIImageLoaderTest, TheApplicationsLoaderClearsItsCacheOnLowMemory) {
    // This is the loader the application owns, not the fixture's, so the checks cover how the
    // application sets it up.
    UIImageLoader* appLoader = QuenFramework::App::Current().UIImageLoader();
    ASSERT_NE(appLoader, nullptr);
    EXPECT_TRUE(appLoader->CacheDir().ends_with("/InternalDownloadCache"));
    const auto& placeholder = appLoader->DefaultDisplayOptions().FailureSprite;
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->texture->width(), 8);
    EXPECT_EQ(appLoader->DefaultDisplayOptions().LoadingSprite, nullptr);

    appLoader->Cache().Set("k", SpriteOf(2, 2));
    TesselEngine::Application::SimulateLowMemory();
    // No frame runs between the signal and this check, so the cache is emptied within the
    // low-memory call itself.
    EXPECT_EQ(appLoader->Cache().Count(), 0u);
    EXPECT_EQ(appLoader->Cache().CurSize(), 0);
}

} // namespace
