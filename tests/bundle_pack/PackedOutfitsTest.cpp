// The character outfits the build packs: one bundle per catalogue outfit, named by its config,
// the config lists carrying each bundle's lower-case MD5, and every outfit's files inside its
// bundle under the character asset folders.
#include "bundle_pack/support/PackedFiles.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleCompression.h"
#include "engine/Engine.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/Resources/TextAsset.h"
#include "PackedAssetsDirs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace TesselEngine;
namespace fs = std::filesystem;

namespace {

using PackTest::Md5Hex;
using PackTest::ReadText;

// Both tests start from the packed config list and the source catalogue. The first checks each
// entry's name, hash and image against the files on disk; the second opens each bundle and
// compares its contents with the files the catalogue lists for it. There, entry i of the list is
// paired with outfit i of the catalogue, so both must keep the same order.
const fs::path Packed = QUEN_CHARACTER_OUTFITS_DIR;
const fs::path Outfits = fs::path(QUEN_ASSETS_DIR) / "Bundles/Character/Outfits";

} // namespace

TEST(PackedOutfits, EveryConfigNamesItsBundleWithItsMd5) {
    const auto catalogue = nlohmann::json::parse(ReadText(Outfits / "catalogue.json"));
    const auto list = nlohmann::json::parse(ReadText(Packed / "outfit_config_list.json"));
    EXPECT_EQ(list["code"], 0);
    ASSERT_EQ(list["list"].size(), catalogue["outfits"].size());
    std::set<std::string> names;
    for (const auto& config : list["list"]) {
        const std::string name = config["android_asset_bundle_filename"];
        SCOPED_TRACE(name);
        // The catalogue's list of source paths is input for the packing and must not be carried
        // into the packed config.
        EXPECT_FALSE(config.contains("sources"));
        // The insertion reports false for a name already in the set, so two outfits sharing one
        // bundle file fail here.
        EXPECT_TRUE(names.insert(name).second);
        const std::string file = ReadText(Packed / "asset" / name);
        // Stops at an empty file before its hash is compared, as a hash of nothing could still
        // match a config written from it.
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(config["android_asset_bundle_md5"], Md5Hex(file));
        EXPECT_TRUE(fs::is_regular_file(Packed / "image" / config["image_filename_s"].get<std::string>()));
    }
    const auto suits = nlohmann::json::parse(ReadText(Packed / "face_suit_config_list.json"));
    for (const auto& suit : suits["list"]) {
        EXPECT_FALSE(suit["suit_outfit_list"].empty());
        EXPECT_TRUE(fs::is_regular_file(Packed / "suit_image" / suit["image_filename_s"].get<std::string>()));
    }
}

TEST(PackedOutfits, ABundleHoldsItsOutfitsFilesUnderTheCharacterFolders) {
    Engine engine;
    const auto list = nlohmann::json::parse(ReadText(Packed / "outfit_config_list.json"));
    const auto catalogue = nlohmann::json::parse(ReadText(Outfits / "catalogue.json"));
    for (size_t i = 0; i < list["list"].size(); ++i) {
        const auto& config = list["list"][i];
        const std::string name = config["android_asset_bundle_filename"];
        SCOPED_TRACE(name);
        const fs::path runtime = fs::path(engine.Settings().persistentDataPath) / name;
        auto op = AssetBundle::RecompressAssetBundleAsync((Packed / "asset" / name).string(), runtime.string(),
                                                          BuildCompression::UncompressedRuntime);
        // The step limit turns an operation that never finishes into a failed assertion below
        // instead of a hanging test.
        for (int step = 0; step < 100000 && !op->isDone(); ++step) engine.Step();
        ASSERT_TRUE(op->success()) << op->humanReadableResult();
        auto bundle = AssetBundle::LoadFromFile(runtime.string());
        ASSERT_NE(bundle, nullptr);
        std::vector<std::string> expected;
        // A source is either a single file or a folder whose files are all taken, at any depth. A
        // folder "Hat" holding tex/b.png gives Assets/Bundles/Character/Hat/tex/b.png: names start
        // at the character folder, without the Outfits level.
        for (const auto& source : catalogue["outfits"][i]["sources"]) {
            const fs::path path = Outfits / source.get<std::string>();
            if (fs::is_regular_file(path)) {
                expected.push_back("Assets/Bundles/Character/" + source.get<std::string>());
                continue;
            }
            for (const auto& file : fs::recursive_directory_iterator(path)) {
                if (file.is_regular_file()) expected.push_back("Assets/Bundles/Character/" + file.path().lexically_relative(Outfits).generic_string());
            }
        }
        // The files come in catalogue and directory order, so they are sorted to compare with the
        // bundle's sorted names.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(bundle->GetAllAssetNames(), expected);
        for (const auto& asset : expected) {
            // Only prefabs are loaded and parsed; for other files the name comparison above is the
            // whole check.
            if (!asset.ends_with(".prefab")) continue;
            const auto text = bundle->LoadAsset<TextAsset>(asset);
            ASSERT_NE(text, nullptr) << asset;
            EXPECT_NO_THROW((void)TemplateReader::Parse(text->Text())) << asset;
        }
        // Released before the next turn, so only one outfit's bundle is open at a time.
        bundle->Unload(true);
    }
}
