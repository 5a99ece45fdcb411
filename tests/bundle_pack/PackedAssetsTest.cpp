// The bundles the build packs from assets/: the shipped config and server list carry the fields
// the module reads, and a shipped bundle recompresses and opens with every source file inside.
#include "bundle_pack/support/PackedFiles.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Engine.h"
#include "engine/Resources/TextAsset.h"
#include "support/Wait.h"
#include "PackedAssetsDirs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace TesselEngine;
namespace fs = std::filesystem;

namespace {

using PackTest::Md5Hex;
using PackTest::ReadText;

// These tests hold the packed output against the sources it was made from. The first two walk the
// manifest's local and remote bundles beside the written lists, index by index, so order counts as
// well as content. The third takes one shipped bundle through recompression and loading in a
// running engine and compares its names and contents with the source folder. The directories are
// fixed at compile time, and the packing must have been done before the tests run.
const fs::path Streaming = QUEN_STREAMING_ASSETS_DIR;
const fs::path Remote = QUEN_REMOTE_ASSET_BUNDLES_DIR;
const fs::path Sources = QUEN_ASSETS_DIR;

// The manifest's bundles of one source ("local" or "remote"), in its order; of the same JSON type
// as the packed files read below, so that their values compare directly.
std::vector<nlohmann::ordered_json> ManifestBundles(const std::string& source) {
    std::vector<nlohmann::ordered_json> bundles;
    const auto manifest = nlohmann::ordered_json::parse(ReadText(Sources / "bundles.json"));
    for (const auto& bundle : manifest["bundles"]) {
        // A bundle is taken only on an exact match of its source; a source that no bundle has
        // gives an empty list.
        if (bundle["source"] == source) bundles.push_back(bundle);
    }
    return bundles;
}

} // namespace

TEST(PackedAssets, ShippedConfigListsTheLocalBundlesInTheirOrder) {
    const std::string text = ReadText(Streaming / "local_asset_bundles_config.json");
    const auto config = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(config.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : config.items()) keys.push_back(key);
    // The order of the keys is compared too, which works because ordered_json keeps the file's
    // order. Plain json would sort them and put "bundles" first.
    EXPECT_EQ(keys, (std::vector<std::string>{"compile_dt", "bundles"}));
    EXPECT_TRUE(config["compile_dt"].is_number_integer());
    const auto local = ManifestBundles("local");
    // Both checks are fatal because the code below indexes entry 0 and then each i up to
    // local.size().
    ASSERT_FALSE(local.empty());
    ASSERT_EQ(config["bundles"].size(), local.size());
    // Comparing the dumped text fixes the key order, the number type and the absence of further
    // keys in one go.
    EXPECT_EQ(config["bundles"][0].dump(), R"({"bundle_type":1000001,"bundle_filename":"farm_ui"})");
    for (size_t i = 0; i < local.size(); ++i) {
        SCOPED_TRACE(local[i]["bundle_filename"].get<std::string>());
        EXPECT_EQ(config["bundles"][i]["bundle_type"], local[i]["bundle_type"]);
        EXPECT_EQ(config["bundles"][i]["bundle_filename"], local[i]["bundle_filename"]);
        EXPECT_TRUE(fs::is_regular_file(Streaming / "AssetBundles" / local[i]["bundle_filename"].get<std::string>()));
    }
    for (const auto& remote : ManifestBundles("remote")) {   // remote bundles are not shipped
        EXPECT_FALSE(fs::exists(Streaming / "AssetBundles" / remote["bundle_filename"].get<std::string>()));
    }
}

TEST(PackedAssets, ServerListDescribesTheRemoteFilesExactly) {
    const auto list = nlohmann::ordered_json::parse(ReadText(Remote / "asset_bundle_cfg.json"));
    EXPECT_EQ(list["code"], 0);
    const auto remote = ManifestBundles("remote");
    ASSERT_EQ(list["list"].size(), remote.size());
    for (size_t i = 0; i < remote.size(); ++i) {
        const auto& entry = list["list"][i];
        SCOPED_TRACE(remote[i]["bundle_filename"].get<std::string>());
        std::vector<std::string> keys;
        for (const auto& [key, value] : entry.items()) keys.push_back(key);
        // The list must match completely, so a manifest field such as "source" copied into an
        // entry would fail here.
        EXPECT_EQ(keys, (std::vector<std::string>{"bundle_id", "bundle_type", "bundle_filename", "bundle_md5", "required_disk_space", "file_size"}));
        EXPECT_EQ(entry["bundle_id"], remote[i]["bundle_id"]);
        EXPECT_EQ(entry["bundle_type"], remote[i]["bundle_type"]);
        EXPECT_EQ(entry["bundle_filename"], remote[i]["bundle_filename"]);
        const std::string file = ReadText(Remote / entry["bundle_filename"].get<std::string>());
        // Hash and size are worked out from the bytes on disk, so an entry left over from an
        // earlier packing shows up as a mismatch.
        EXPECT_EQ(entry["bundle_md5"], Md5Hex(file));
        EXPECT_EQ(entry["file_size"], file.size());
        // Strictly more than the file itself: for a file of 1000 bytes, 1000 fails and 1001
        // passes.
        EXPECT_GT(entry["required_disk_space"].get<uint64_t>(), file.size());
    }
    EXPECT_EQ(list["list"][0]["bundle_filename"], "farm_vegetable");
}

TEST(PackedAssets, ShippedBundleRecompressesAndHoldsEverySourceFile) {
    Engine engine;
    const fs::path cached = fs::path(engine.Settings().persistentDataPath) / "farm_ui";
    auto op = AssetBundle::RecompressAssetBundleAsync((Streaming / "AssetBundles" / "farm_ui").string(), cached.string(),
                                                      BuildCompression::UncompressedRuntime);
    // The operation makes its progress while the engine is stepped, and the recompressed file is
    // opened only once it has finished.
    ASSERT_TRUE(QuenTest::StepUntil(engine, [&] { return op->isDone(); }));
    ASSERT_TRUE(op->success()) << op->humanReadableResult();

    std::string error;
    auto bundle = AssetBundle::LoadFromFile(cached.string(), error);
    ASSERT_NE(bundle, nullptr) << error;
    std::vector<std::string> expected;
    for (const auto& file : fs::recursive_directory_iterator(Sources / "Bundles/Farm/UI")) {
        // Asset names are the path below the assets folder with "Assets/" in front and forward
        // slashes on every platform, as in Assets/Bundles/Farm/UI/Texture/test_image.png.
        if (file.is_regular_file()) expected.push_back("Assets/" + file.path().lexically_relative(Sources).generic_string());
    }
    // Directory iteration has no defined order, so the names are sorted; the bundle must list its
    // own in the same sorted order to be equal.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bundle->GetAllAssetNames(), expected);
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        const auto asset = bundle->LoadAsset<TextAsset>(name);
        ASSERT_NE(asset, nullptr);
        // Dropping the 7 characters of "Assets/" turns the name back into a source path. Images
        // are read as text assets here as well, so their raw bytes are compared too.
        EXPECT_EQ(asset->Text(), ReadText(Sources / name.substr(7)));
    }
    const auto sprite = bundle->LoadAsset<Sprite>("Assets/Bundles/Farm/UI/Texture/test_image.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, (Sprite::Area{0, 0, 2, 2}));
    const auto pixels = sprite->texture->GetRawTextureData();
    // Four RGBA pixels of 4 bytes each, 16 in all: red, green, blue and a white one with alpha
    // 128, which shows that partial transparency is kept.
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.end()),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}));
    bundle->Unload(true);
}
