// The bundle configuration file and the file-name rule for names from outside.
#include "framework/Asset/AssetBundleFileName.h"
#include "framework/Asset/LocalAssetBundleConfig.h"

#include <gtest/gtest.h>

using QuenFramework::Asset::AssetBundleFileName;
using QuenFramework::Asset::LocalAssetBundleConfig;

TEST(LocalAssetBundleConfig, WritesTheCachedCopyAsTheReaderExpects) {
    LocalAssetBundleConfig config;
    config.CompileDT = 1700000000123;
    config.Bundles = {{1000001, "farm_ui"}, {1000002, "farm_effect"}};
    const std::string text = config.Serialize();
    // The text starts with the three bytes of the UTF-8 byte-order mark, followed by JSON without
    // spaces. The comparison is byte for byte, so a changed key order, an added space or a lost
    // mark fails here even though a JSON parser would not care about the first two.
    EXPECT_EQ(text, "\xEF\xBB\xBF" R"({"compile_dt":1700000000123,"bundles":[{"bundle_type":1000001,"bundle_filename":"farm_ui"},)"
                    R"({"bundle_type":1000002,"bundle_filename":"farm_effect"}]})");
    // substr(3) cuts off the byte-order mark, so the reader has to give the same result for the
    // text with and without it.
    for (const std::string& form : {text, text.substr(3)}) {
        const auto read = LocalAssetBundleConfig::Deserialize(form);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->CompileDT, config.CompileDT);
        ASSERT_EQ(read->Bundles.size(), 2u);
        EXPECT_EQ(read->Bundles[1].BundleType, 1000002);
        EXPECT_EQ(read->Bundles[1].BundleFileName, "farm_effect");
    }
}

TEST(LocalAssetBundleConfig, ReadsDefaultsAndRefusesWhatItCannotUse) {
    struct Case {
        const char* text;
        bool readable;
    };
    // A missing compile_dt, bundles or bundle_type falls back to a default, but an entry without
    // bundle_filename refuses the whole text. 4294967296 is 2^32, one more than 32 bits can hold,
    // so it has to be refused instead of wrapping to 0.
    const Case cases[] = {
        {"{}", true},
        {R"({"compile_dt":3})", true},
        {R"({"bundles":[{"bundle_filename":"a"}]})", true},
        {"", false},
        {"null", false},
        {"[]", false},
        {R"({"compile_dt":"3"})", false},
        {R"({"bundles":{}})", false},
        {R"({"bundles":[{"bundle_type":1}]})", false},
        {R"({"bundles":[{"bundle_type":4294967296,"bundle_filename":"a"}]})", false},
        {R"({"bundles":[{"bundle_type":1,"bundle_filename":"sub/a"}]})", false},
        {R"({"bundles":[{"bundle_type":1,"bundle_filename":".."}]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalAssetBundleConfig::Deserialize(c.text).has_value(), c.readable);
    }
    EXPECT_TRUE(LocalAssetBundleConfig::Deserialize("{}")->Bundles.empty());
}

TEST(AssetBundleFileName, OnlyASinglePlainComponentPasses) {
    struct Case {
        std::string name;
        bool plain;
    };
    // The longest accepted name has 255 characters, and 256 is the first length refused. The name
    // with a null byte is built with an explicit length of 3, because a conversion from the bare
    // literal would stop at the null and test the plain name "a".
    const Case cases[] = {
        {"farm_vegetable", true}, {"a.b-c_1", true}, {"...", true}, {std::string(255, 'a'), true},
        {"", false}, {".", false}, {"..", false}, {"a/b", false}, {"/a", false}, {"a\\b", false},
        {"a\nb", false}, {std::string("a\0b", 3), false}, {"a\x7f", false}, {std::string(256, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AssetBundleFileName::IsPlain(c.name), c.plain);
    }
}
