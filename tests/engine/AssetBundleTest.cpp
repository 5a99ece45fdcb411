// Bundles on the engine: recompressed asynchronously with progress reported through the frame
// loop, opened from file, assets loaded by path, unloaded; damaged files fail with a reason.
#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture2D.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"
#include "engine/Threading/Thread.h"

#include "tests/engine/support/AssetTestSupport.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace TesselEngine;
using AssetTest::TempFolder;

namespace {

// Runs frames until the operation is done, failing the test if it never is; the progress seen
// before each frame and at the end.
std::vector<float> StepUntilDone(Engine& engine, AssetBundleRecompressOperation& op) {
    // Progress is sampled before isDone() in the same call, so the call that ends the wait has
    // already stored its value, and the last element is the progress of the finished operation.
    std::vector<float> seen;
    // ASSERT_TRUE needs a function returning void, so a timeout is only recorded here and the
    // function still returns. Callers whose next checks depend on the end assert isDone() again.
    EXPECT_TRUE(QuenTest::StepUntil(engine, [&] {
        seen.push_back(op.progress());
        return op.isDone();
    }));
    return seen;
}

// Builds the runtime form first and compresses that, which gives the form the recompression takes
// as input and LoadFromFile refuses. The returned path can be passed straight on.
std::string WriteShipped(const TempFolder& folder, const std::string& name) {
    const auto path = folder.File(name);
    AssetTest::WriteBytes(path, BundleCompression::Compress(BundleFormat::WriteRuntime(AssetTest::SampleEntries())));
    return path;
}

} // namespace

// Takes one bundle through its life in order, each stage using the result of the one before: the
// recompressed file is opened, its assets are loaded, and the same objects are looked at again
// after unloading.
TEST(AssetBundle, RecompressesLoadsAssetsByPathAndUnloads) {
    // Declared before the engine and so destroyed after it, since locals go in reverse order: the
    // folder outlives whatever the engine still does with files in it.
    TempFolder folder;
    Engine engine;
    const auto shipped = WriteShipped(folder, "shipped_ui");
    const auto cached = folder.File("ui");

    // The 0 is the expected CRC and means that none is compared; the same content passes with its
    // real CRC in the failure test below.
    auto op = AssetBundle::RecompressAssetBundleAsync(shipped, cached, BuildCompression::UncompressedRuntime, 0, ThreadPriority::High);
    // No frame has run yet, so the operation cannot count as done, however far the worker has got.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->priority(), ThreadPriority::High);
    // Both variables are captured by reference, so the operation has to complete while this scope
    // is alive; the frames run below see to that.
    int completedOnThread = -1;
    int completions = 0;
    (void)op->completed().Subscribe([&](AssetBundleRecompressOperation&) {
        completedOnThread = Thread::CurrentManagedThreadId();
        ++completions;
    });
    const auto seen = StepUntilDone(engine, *op);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->success()) << op->humanReadableResult();
    EXPECT_EQ(op->result(), AssetBundleLoadResult::Success);
    EXPECT_EQ(op->humanReadableResult(), "Success");
    // Sorted allows equal neighbours, so frames in which the worker reported nothing new are fine;
    // only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    // The handler has to run on the thread that steps the engine, which is this one, and not on
    // the worker. Handlers may therefore touch engine objects without locking.
    EXPECT_EQ(completedOnThread, Thread::CurrentManagedThreadId());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(std::filesystem::exists(cached + ".partial"));
    // Compares every byte with a freshly written runtime form, so this also needs WriteRuntime to
    // give the same bytes for the same entries.
    EXPECT_EQ(AssetTest::ReadBytes(cached), BundleFormat::WriteRuntime(AssetTest::SampleEntries()));

    std::string error;
    auto bundle = AssetBundle::LoadFromFile(cached, error);
    ASSERT_NE(bundle, nullptr) << error;
    // The name follows the file that was opened, "ui", and not "shipped_ui", from which it was
    // recompressed.
    EXPECT_EQ(bundle->name(), "ui");
    // Vector equality checks the order too. It is not alphabetical: the Audio path would then
    // stand before the UI ones.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Assets/Bundles/Test/UI/Prefab/Panel.prefab", "Assets/Bundles/Test/UI/Text/hello.txt",
                                        "Assets/Bundles/Test/UI/Texture/dot.png", "Assets/Bundles/Test/Audio/beep.mp3"}));
    EXPECT_TRUE(bundle->Contains("Assets/Bundles/Test/UI/Text/hello.txt"));
    EXPECT_FALSE(bundle->Contains("assets/bundles/test/ui/text/hello.txt"));   // paths are case-sensitive

    const auto text = bundle->LoadAsset<TextAsset>("Assets/Bundles/Test/UI/Text/hello.txt");
    ASSERT_NE(text, nullptr);
    // An asset's name is its path without folders and extension: ".../Text/hello.txt" gives
    // "hello".
    EXPECT_EQ(text->Name(), "hello");
    EXPECT_EQ(text->Text(), "hello bundle");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Assets/Bundles/Test/UI/Prefab/Panel.prefab")->Text(), R"({"name":"Panel"})");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Assets/Bundles/Test/UI/Text/hello.txt"), text);   // loaded once, shared

    const auto texture = bundle->LoadAsset<Texture2D>("Assets/Bundles/Test/UI/Texture/dot.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "dot");
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    // The same path was just loaded as a texture; the requested type decides what is made of the
    // entry. The sprite has to refer to the texture object already loaded, not to a second decoded
    // copy, hence the pointer comparison below.
    const auto sprite = bundle->LoadAsset<Sprite>("Assets/Bundles/Test/UI/Texture/dot.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, texture);
    // With nothing else given, a sprite covers its whole texture, here 2 by 1 pixels, with the
    // pivot in the middle and no border.
    EXPECT_EQ(sprite->rect, (Sprite::Area{0, 0, 2, 1}));
    EXPECT_EQ(sprite->pivot, (Sprite::Point{0.5f, 0.5f}));
    EXPECT_EQ(sprite->border, (Sprite::Border{}));

    // A shared_ptr to a concrete type converts to shared_ptr<void>, which lets loads of different
    // asset types share one table and one null check.
    struct Missing { const char* name; std::function<std::shared_ptr<void>()> load; };
    // The loaders capture the bundle by reference and run while it is still open, so a null here
    // comes from the path or the type and not from unloading.
    const Missing missing[] = {
        {"no such path", [&] { return bundle->LoadAsset<TextAsset>("Assets/none.txt"); }},
        {"text as texture", [&] { return bundle->LoadAsset<Texture2D>("Assets/Bundles/Test/UI/Text/hello.txt"); }},
        {"audio as sprite", [&] { return bundle->LoadAsset<Sprite>("Assets/Bundles/Test/Audio/beep.mp3"); }},
        {"unknown type", [&] { return bundle->LoadAsset<int>("Assets/Bundles/Test/UI/Text/hello.txt"); }},
    };
    for (const auto& m : missing) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.load(), nullptr);
    }

    // The list is static and not tied to this bundle, so a size of one also shows that no other
    // bundle is open.
    ASSERT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    // The shared pointer keeps the bundle object itself alive after unloading. From then on it
    // answers like an empty bundle, with null loads and a false Contains, so late callers need no
    // check of their own.
    bundle->Unload(true);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Assets/Bundles/Test/UI/Text/hello.txt"), nullptr);
    EXPECT_FALSE(bundle->Contains("Assets/Bundles/Test/UI/Text/hello.txt"));
    EXPECT_EQ(text->Text(), "hello bundle");   // what was handed out stays valid for its holders
}

// Each case has its own output name, so a file left by one cannot hide or cause the failure of
// another.
TEST(AssetBundle, RecompressionFailuresSayWhyAndLeaveNoOutput) {
    TempFolder folder;
    Engine engine;
    const auto runtime = BundleFormat::WriteRuntime(AssetTest::SampleEntries());
    auto compressed = BundleCompression::Compress(runtime);
    auto corrupt = compressed;
    // Flipping one bit in the middle keeps the size and the beginning intact, so the damage has to
    // be noticed while decompressing and not by the magic or the length.
    corrupt[corrupt.size() / 2] ^= 0x40;
    auto notBundleInside = BundleCompression::Compress(runtime);
    AssetTest::WriteBytes(folder.File("good"), compressed);
    AssetTest::WriteBytes(folder.File("corrupt"), corrupt);
    AssetTest::WriteBytes(folder.File("text"), AssetTest::Bytes("this is not a bundle at all"));
    // The first 40 bytes keep enough of the beginning to be recognised as a compressed bundle, so
    // the case ends in a decompression failure and not in "wrong magic". The compressed data must
    // be at least that long.
    AssetTest::WriteBytes(folder.File("truncated"), std::vector<uint8_t>(compressed.begin(), compressed.begin() + 40));

    // The text is only a fragment searched for in the message, which leaves the wording around it
    // free to change.
    struct Case { const char* name; std::string input; std::string output; uint32_t crc; AssetBundleLoadResult result; const char* text; };
    // The wrong CRC merely has to differ from the content's real one. The last output lies in a
    // folder that does not exist, and the operation is expected to fail rather than create it.
    const Case cases[] = {
        {"missing input", folder.File("none"), folder.File("out1"), 0, AssetBundleLoadResult::FailedRead, "Failed to read bundle"},
        {"not a bundle", folder.File("text"), folder.File("out2"), 0, AssetBundleLoadResult::NotValidAssetBundle, "wrong magic"},
        {"corrupt stream", folder.File("corrupt"), folder.File("out3"), 0, AssetBundleLoadResult::FailedDecompression, "Failed to decompress"},
        {"truncated stream", folder.File("truncated"), folder.File("out4"), 0, AssetBundleLoadResult::FailedDecompression, "truncated"},
        {"wrong crc", folder.File("good"), folder.File("out5"), 12345, AssetBundleLoadResult::NotMatchingCrc, "CRC mismatch"},
        {"unwritable output", folder.File("good"), folder.File("no/such/folder/out6"), 0, AssetBundleLoadResult::FailedWrite, "Failed to write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto op = AssetBundle::RecompressAssetBundleAsync(c.input, c.output, BuildCompression::UncompressedRuntime, c.crc);
        StepUntilDone(engine, *op);
        // A failed ASSERT leaves the whole test, so the remaining cases are not run after an
        // operation that never ended.
        ASSERT_TRUE(op->isDone());
        EXPECT_FALSE(op->success());
        EXPECT_EQ(op->result(), c.result) << AssetBundleLoadResultName(op->result());
        EXPECT_NE(op->humanReadableResult().find(c.text), std::string::npos) << op->humanReadableResult();
        // Full progress means finished, not successful: a failed operation reaches 1 as well, and
        // callers have to ask success().
        EXPECT_FLOAT_EQ(op->progress(), 1.0f);
        EXPECT_FALSE(std::filesystem::exists(c.output));
        EXPECT_FALSE(std::filesystem::exists(c.output + ".partial"));
    }

    // The right CRC passes; a runtime-form input is rewritten as it is.
    auto checked = AssetBundle::RecompressAssetBundleAsync(folder.File("good"), folder.File("crc_ok"), BuildCompression::UncompressedRuntime,
                                                           lzma_crc32(runtime.data(), runtime.size(), 0));
    // The expected CRC was computed over the runtime bytes while the input file is compressed, so
    // the check applies to the decompressed content and not to the file as shipped.
    StepUntilDone(engine, *checked);
    EXPECT_TRUE(checked->success()) << checked->humanReadableResult();
    // Reads the output of the previous operation, which therefore has to be finished before this
    // one starts.
    auto again = AssetBundle::RecompressAssetBundleAsync(folder.File("crc_ok"), folder.File("copy"), BuildCompression::UncompressedRuntime);
    StepUntilDone(engine, *again);
    EXPECT_TRUE(again->success()) << again->humanReadableResult();
    EXPECT_EQ(AssetTest::ReadBytes(folder.File("copy")), runtime);
}

TEST(AssetBundle, ADamagedFileFailsToLoadWithAReason) {
    TempFolder folder;
    Engine engine;
    const auto runtime = BundleFormat::WriteRuntime(AssetTest::SampleEntries());
    struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
    // Every case breaks something else. Dropping the last 3 bytes leaves the table whole but an
    // entry reaching past the end; keeping only 30 bytes cuts into the table itself. The
    // compressed form is undamaged, yet loading does not unpack it and points to recompression
    // instead.
    const Case cases[] = {
        {"empty file", {}, "shorter than the bundle header"},
        {"truncated", std::vector<uint8_t>(runtime.begin(), runtime.end() - 3), "lies outside the file"},
        {"truncated table", std::vector<uint8_t>(runtime.begin(), runtime.begin() + 30), "does not fit in the file"},
        {"compressed form", BundleCompression::Compress(runtime), "recompress it"},
        {"text", AssetTest::Bytes("<html>not found</html>"), "wrong magic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssetTest::WriteBytes(folder.File("bundle"), c.bytes);
        // Declared inside the loop so that a message from the previous case cannot satisfy the
        // checks of this one.
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromFile(folder.File("bundle"), error), nullptr);
        EXPECT_NE(error.find("Failed to load bundle '" + folder.File("bundle") + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromFile(folder.File("missing"), error), nullptr);
    EXPECT_NE(error.find("Failed to load bundle"), std::string::npos) << error;
    // A load that fails must not leave a half-opened bundle in the list.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Opening checks the layout of the file and not the content of its entries, so this bundle opens
// and each image fails only when it is asked for.
TEST(AssetBundle, AnImageEntryThatDoesNotDecodeLoadsAsNothing) {
    TempFolder folder;
    Engine engine;
    // The first image has the start of a PNG signature and then breaks off. The second is a PNG
    // 9000 pixels wide, and one side over 8192 is enough to be refused; its single row keeps the
    // file small.
    AssetTest::WriteBytes(folder.File("ui"), BundleFormat::WriteRuntime({{"bad.png", BundleEntryType::Image, AssetTest::Bytes("\x89PNG cut")},
                                                                        {"big.png", BundleEntryType::Image, AssetTest::Png(9000, 1, {})}}));
    auto bundle = AssetBundle::LoadFromFile(folder.File("ui"));
    ASSERT_NE(bundle, nullptr);
    // Cleared so that the two lines counted below come from the two loads, in the order of the
    // calls. A sprite whose texture fails adds no line of its own.
    Console::Clear();
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("bad.png"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Sprite>("big.png"), nullptr);
    const auto lines = Console::Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, ConsoleLevel::Error);
    EXPECT_NE(lines[0].text.find("Cannot decode image 'bad.png' of bundle 'ui'"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("exceeds 8192x8192"), std::string::npos) << lines[1].text;
    EXPECT_NE(bundle->LoadAsset<TextAsset>("bad.png"), nullptr);   // the bytes themselves are still there
}

TEST(AssetBundle, UnloadAllClosesEveryOpenedBundle) {
    TempFolder folder;
    Engine engine;
    AssetTest::WriteBytes(folder.File("a"), BundleFormat::WriteRuntime(AssetTest::SampleEntries()));
    AssetTest::WriteBytes(folder.File("b"), BundleFormat::WriteRuntime({{"x.txt", BundleEntryType::Text, AssetTest::Bytes("x")}}));
    auto a = AssetBundle::LoadFromFile(folder.File("a"));
    auto b = AssetBundle::LoadFromFile(folder.File("b"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Compares the pointers in order: bundles are listed as they were opened.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), (std::vector<std::shared_ptr<AssetBundle>>{a, b}));
    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_FALSE(b->IsLoaded());
}

TEST(AssetBundle, UnusedAssetsAreReleasedOnlyWhenNobodyHoldsThem) {
    TempFolder folder;
    Engine engine;
    AssetTest::WriteBytes(folder.File("ui"), BundleFormat::WriteRuntime(AssetTest::SampleEntries()));
    auto bundle = AssetBundle::LoadFromFile(folder.File("ui"));
    ASSERT_NE(bundle, nullptr);
    auto sprite = bundle->LoadAsset<Sprite>("Assets/Bundles/Test/UI/Texture/dot.png");   // holds its texture
    (void)bundle->LoadAsset<TextAsset>("Assets/Bundles/Test/UI/Text/hello.txt");           // held by nobody
    // A weak pointer watches the texture without counting as a holder; a shared one would keep it
    // alive and change the counts below.
    std::weak_ptr<Texture2D> texture = sprite->texture;

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);   // the text only
    EXPECT_FALSE(texture.expired());
    // Getting the same object back shows that the collection left the bundle's record of a held
    // asset in place.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Assets/Bundles/Test/UI/Texture/dot.png"), sprite);

    // Unloaded without its objects: the sprite lives on with its holder, then goes with it.
    bundle->Unload(false);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    EXPECT_FALSE(texture.expired());
    sprite.reset();
    // The texture becomes unused only once the sprite is gone, so one call has to carry on until
    // nothing more can be released; checking each object once could stop at 1.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);   // sprite, then the texture it held
    EXPECT_TRUE(texture.expired());
}

TEST(AssetBundle, AsyncAssetLoadCompletesInTheNextFrame) {
    TempFolder folder;
    Engine engine;
    AssetTest::WriteBytes(folder.File("ui"), BundleFormat::WriteRuntime(AssetTest::SampleEntries()));
    auto bundle = AssetBundle::LoadFromFile(folder.File("ui"));
    ASSERT_NE(bundle, nullptr);
    // Both requests are made before the frame, so the single Step below has to complete the two
    // together.
    auto found = bundle->LoadAssetAsync<Texture2D>("Assets/Bundles/Test/UI/Texture/dot.png");
    auto missing = bundle->LoadAssetAsync<Texture2D>("Assets/none.png");
    EXPECT_FALSE(found->isDone());
    EXPECT_EQ(found->progress(), 0.0f);
    engine.Step();
    ASSERT_TRUE(found->isDone());
    EXPECT_EQ(found->progress(), 1.0f);
    ASSERT_NE(found->Asset<Texture2D>(), nullptr);
    EXPECT_EQ(found->Asset<Texture2D>()->width(), 2);
    // A path that is not found still completes, with a null asset, so waiting code does not hang
    // on it.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST(AssetBundle, EngineTeardownStopsARunningRecompression) {
    TempFolder folder;
    // 16u << 20 is 16,777,216 bytes, enough work that the engine is likely to go down while the
    // worker is still busy. The parentheses matter: they select the constructor taking a count and
    // a value.
    std::vector<BundleEntry> big = {{"big.bin", BundleEntryType::Text, std::vector<uint8_t>(16u << 20, 7)}};
    AssetTest::WriteBytes(folder.File("big"), BundleCompression::Compress(BundleFormat::WriteRuntime(big)));
    // Held outside the engine's scope so that the operation can still be examined after the engine
    // is gone.
    std::shared_ptr<AssetBundleRecompressOperation> op;
    {
        Engine engine;
        op = AssetBundle::RecompressAssetBundleAsync(folder.File("big"), folder.File("out"), BuildCompression::UncompressedRuntime);
    }   // joins the worker: cancelled or finished, never left running
    EXPECT_FALSE(op->isDone());   // nobody pumps a dead engine's operations
    EXPECT_FALSE(std::filesystem::exists(folder.File("out.partial")));
}
