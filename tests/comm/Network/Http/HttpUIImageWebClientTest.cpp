// Web images of the image loader through the HTTP service: downloaded once into the disk
// cache, then shown from it.
#include "tests/comm/support/HttpTestSupport.h"
#include "tests/framework/support/UIImageTestSupport.h"

#include "comm/Network/Http/HttpUIImageWebClient.h"
#include "engine/Objects/GameObject.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/UI/UriImage.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using QuenFramework::UI::UIImageDisplayOptions;
using QuenFramework::UI::UIImageLoader;
using QuenFramework::UI::UriImage;
using TesselEngine::GameObject;

// The fixture supplies the HTTP service, the peer that serves files, the URL builder and the
// stepping loop used in the test body.
class HttpUIImageWebClientTest : public QuenTest::HttpFixture {};

TEST_F(HttpUIImageWebClientTest, WebImagesComeThroughTheServiceAndThenFromTheDiskCache) {
    // The process id keeps test processes running at the same time out of each other's folders.
    // Whatever an earlier run left under the same name is removed first, since an old cache file
    // would spare the download.
    const fs::path root = fs::temp_directory_path() / ("http-uiimage-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "served");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the peer can serve it.
    std::ofstream(root / "served" / "a.png", std::ios::binary) << QuenTest::MakePng(6, 2);
    peer.ServeFolder("/img", (root / "served").string());

    UIImageLoader loader;
    loader.SetWebClient(std::make_unique<QuenFramework::HttpUIImageWebClient>(http));
    loader.Init((root / "cache").string(), UIImageDisplayOptions{});
    // Both displays share these counters, so they hold totals for the whole test.
    int completed = 0;
    int failed = 0;
    UIImageDisplayOptions options;
    options.OnCompleted = [&] { ++completed; };
    options.OnFailure = [&] { ++failed; };
    auto* screen = GameObject::Create("screen")->AddComponent<QuenTest::ImageScreen>();
    auto* first = GameObject::Create("first")->AddComponent<UriImage>();
    const std::string url = Url("/img/a.png");

    loader.Display(screen, first, url, options, false);
    // Waiting for either outcome lets a failed load end the wait at once and show up in the next
    // check.
    ASSERT_TRUE(StepUntil([&] { return completed + failed > 0; }));
    ASSERT_EQ(completed, 1);
    ASSERT_NE(first->Sprite(), nullptr);
    EXPECT_EQ(first->Sprite()->texture->width(), 6);
    EXPECT_TRUE(fs::exists(loader.GetLocalCachePath(url)));

    loader.ClearCache();
    auto* second = GameObject::Create("second")->AddComponent<UriImage>();
    loader.Display(screen, second, url, options, true);
    ASSERT_TRUE(StepUntil([&] { return completed + failed > 1; }));
    EXPECT_EQ(completed, 2);
    ASSERT_NE(second->Sprite(), nullptr);
    // Counting by path leaves other requests out. A total of one shows that the second image came
    // without another download.
    size_t downloads = 0;
    for (const auto& r : peer.Requests()) downloads += r.Path == "/img/a.png" ? 1 : 0;
    EXPECT_EQ(downloads, 1u);
    fs::remove_all(root);
}

} // namespace
