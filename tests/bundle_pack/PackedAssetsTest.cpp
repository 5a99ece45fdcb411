// The bundles the build packs from assets/: the shipped config and server list carry the fields
// the module reads, and a shipped bundle recompresses and opens with every source file inside.
#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Engine.h"
#include "engine/Resources/TextAsset.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace TesselEngine;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[16];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned char byte : digest) {
        static const char* digits = "0123456789abcdef";
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

const fs::path Streaming = QUEN_STREAMING_ASSETS_DIR;
const fs::path Remote = QUEN_REMOTE_ASSET_BUNDLES_DIR;
const fs::path Sources = QUEN_ASSETS_DIR;

} // namespace

TEST(PackedAssets, ShippedConfigListsTheLocalBundlesInTheirOrder) {
    const std::string text = ReadText(Streaming / "local_asset_bundles_config.json");
    const auto config = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(config.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : config.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"compile_dt", "bundles"}));
    EXPECT_TRUE(config["compile_dt"].is_number_integer());
    ASSERT_EQ(config["bundles"].size(), 1u);
    EXPECT_EQ(config["bundles"][0].dump(), R"({"bundle_type":1000001,"bundle_filename":"farm_ui"})");
    EXPECT_TRUE(fs::is_regular_file(Streaming / "AssetBundles" / "farm_ui"));
    EXPECT_FALSE(fs::exists(Streaming / "AssetBundles" / "farm_vegetable"));   // remote bundles are not shipped
}

TEST(PackedAssets, ServerListDescribesTheRemoteFilesExactly) {
    const auto list = nlohmann::ordered_json::parse(ReadText(Remote / "asset_bundle_cfg.json"));
    EXPECT_EQ(list["code"], 0);
    ASSERT_EQ(list["list"].size(), 1u);
    const auto& entry = list["list"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"bundle_id", "bundle_type", "bundle_filename", "bundle_md5", "required_disk_space", "file_size"}));
    EXPECT_EQ(entry["bundle_id"], 1);
    EXPECT_EQ(entry["bundle_type"], 18);
    EXPECT_EQ(entry["bundle_filename"], "farm_vegetable");
    const std::string file = ReadText(Remote / "farm_vegetable");
    EXPECT_EQ(entry["bundle_md5"], Md5Hex(file));
    EXPECT_EQ(entry["file_size"], file.size());
    EXPECT_GT(entry["required_disk_space"].get<uint64_t>(), file.size());
}

TEST(PackedAssets, ShippedBundleRecompressesAndHoldsEverySourceFile) {
    Engine engine;
    const fs::path cached = fs::path(engine.Settings().persistentDataPath) / "farm_ui";
    auto op = AssetBundle::RecompressAssetBundleAsync((Streaming / "AssetBundles" / "farm_ui").string(), cached.string(),
                                                      BuildCompression::UncompressedRuntime);
    for (int i = 0; i < 100000 && !op->isDone(); ++i) engine.Step();
    ASSERT_TRUE(op->success()) << op->humanReadableResult();

    std::string error;
    auto bundle = AssetBundle::LoadFromFile(cached.string(), error);
    ASSERT_NE(bundle, nullptr) << error;
    std::vector<std::string> expected;
    for (const auto& file : fs::recursive_directory_iterator(Sources / "Bundles/Farm/UI")) {
        if (file.is_regular_file()) expected.push_back("Assets/" + file.path().lexically_relative(Sources).generic_string());
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bundle->GetAllAssetNames(), expected);
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        const auto asset = bundle->LoadAsset<TextAsset>(name);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->Text(), ReadText(Sources / name.substr(7)));
    }
    const auto sprite = bundle->LoadAsset<Sprite>("Assets/Bundles/Farm/UI/Texture/test_image.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, (Sprite::Area{0, 0, 2, 2}));
    const auto pixels = sprite->texture->GetRawTextureData();
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.end()),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}));
    bundle->Unload(true);
}
