// Built-in resources: found by path without extension, in the shipped folder or the one the
// launch settings name, and never outside that folder.
#include "engine/Engine.h"
#include "engine/Resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace TesselEngine;

namespace {

// Writes small resource files into a temporary folder, points the launch settings at it and checks
// which paths Resources::Load resolves. TempFolder creates the folder on construction and deletes
// it with its contents on destruction. The settings must be filled in before the Engine is
// constructed from them, and since the folder is declared before the engine, it outlives it.
struct TempFolder {
    // The running test's name is part of the path, so these tests do not share a folder.
    // GoogleTest has no current test info outside a running test, so a TempFolder must be created
    // inside one.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tessel-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
    void Write(const std::string& relative, const std::string& text) const {
        // An output stream does not create missing directories, so the parent comes first.
        std::filesystem::create_directories((path / relative).parent_path());
        // Binary mode keeps the text byte for byte, and the temporary stream closes at the end of
        // the statement, so the file is complete before it is loaded.
        std::ofstream(path / relative, std::ios::binary) << text;
    }
};

} // namespace

// No engine or settings are created here, so the lookup falls back to the shipped folder.
TEST(Resources, LoadsTheShippedStringTable) {
    const auto asset = Resources::Load("Strings/Strings");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Name(), "Strings");
    EXPECT_NE(asset->Text().find("<strings>"), std::string::npos);
}

TEST(Resources, FindsTheFirstFileWhoseStemMatches) {
    TempFolder folder;
    folder.Write("Configs/table.xml", "xml");
    folder.Write("Configs/table.txt", "txt");
    folder.Write("Configs/tables.xml", "other");
    folder.Write("Configs/Deep/table.bytes", "deep");
    folder.Write("top.json", "top");
    LaunchSettings settings;
    settings.builtinResourcesFolder = folder.path.string();
    Engine engine(settings);

    struct Case { const char* path; const char* text; };
    // The whole stem has to match: "Configs/table" must not pick tables.xml, nor the file of the
    // same stem in Deep.
    const Case found[] = {
        {"Configs/table", "txt"},   // name order: table.txt before table.xml
        {"Configs/tables", "other"},
        {"Configs/Deep/table", "deep"},
        {"top", "top"},
    };
    for (const auto& c : found) {
        SCOPED_TRACE(c.path);
        const auto asset = Resources::Load(c.path);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->Text(), c.text);
    }
    // The shipped folder is not consulted once another one is named.
    EXPECT_EQ(Resources::Load("Strings/Strings"), nullptr);
}

TEST(Resources, RejectsMissingResourcesAndPathsThatLeaveTheFolder) {
    TempFolder folder;
    folder.Write("inside/secret.txt", "secret");
    folder.Write("inside/res/a.txt", "a");
    LaunchSettings settings;
    settings.builtinResourcesFolder = (folder.path / "inside" / "res").string();
    Engine engine(settings);

    // "../secret" and the absolute path lead to a file that exists with a matching stem, so their
    // null result comes from refusing the path. "a.txt" fails because the extension is not part of
    // a resource path, and "./a", "/a" and "a/" fail although a.txt is there.
    const std::string paths[] = {"", "missing", "a.txt", "../secret", "./a", "/a", "a/", "x//a", "..\\secret",
                                 (folder.path / "inside" / "secret").string()};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Load(path), nullptr);
    }
    // Shows that the folder is really in use, so the nulls above do not come from a wrong root.
    EXPECT_NE(Resources::Load("a"), nullptr);
}
