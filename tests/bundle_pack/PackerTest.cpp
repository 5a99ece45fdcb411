// The packer on asset trees made here: deterministic output, a build stamp that follows the
// local bundles' content, and manifests that would write outside the output folders refused.
#include "tools/bundle_pack/Packer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test lays out a small asset tree in a temporary folder, runs BundlePack::Pack on it and
// looks at the returned stamp, the written files or the PackError. The tree starts with one local
// and one remote bundle and a matching manifest, and a test changes a file or the manifest before
// packing again. The folder is deleted with the Tree, so results must be read while it is alive.
struct Tree {
    // Process id and test name keep parallel runs apart. The name comes from the running test, so
    // a Tree can only be made inside one, and two alive at once in the same test would share the
    // folder.
    fs::path root = fs::temp_directory_path() / ("tessel-pack-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Tree() {
        // Clears what an interrupted run with the same process id and test name may have left.
        fs::remove_all(root);
        Write("assets/Bundles/UI/Prefab/Panel.prefab", R"({"name":"Panel"})");
        Write("assets/Bundles/UI/Text/a.txt", "a");
        Write("assets/Bundles/Remote/configs.xml", "<configs/>");
        Manifest(R"({"bundle_type": 1000001, "bundle_filename": "ui", "source": "local", "folder": "Bundles/UI"},
                    {"bundle_type": 18, "bundle_filename": "remote", "source": "remote", "folder": "Bundles/Remote"})");
    }
    ~Tree() { fs::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) const {
        fs::create_directories((root / relative).parent_path());
        // The stream replaces an existing file, and as a temporary it is closed at the end of the
        // statement, so the text is on disk before the next Pack.
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    // Takes the entries without the surrounding brackets, separated by commas, and replaces the
    // whole manifest, the constructor's bundles included.
    void Manifest(const std::string& bundles) const { Write("assets/bundles.json", R"({"bundles": [)" + bundles + "]}"); }
    [[nodiscard]] BundlePack::PackOptions Options() const { return {root / "assets", root / "out/streaming", root / "out/remote"}; }
    [[nodiscard]] std::string Read(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace

TEST(Packer, SameSourcesGiveTheSameFilesAndStamp) {
    Tree tree;
    const auto first = BundlePack::Pack(tree.Options());
    const std::string shipped = tree.Read("out/streaming/AssetBundles/ui");
    const std::string config = tree.Read("out/streaming/local_asset_bundles_config.json");
    // Packs over the output of the first run, so files already in place must not influence the
    // result either.
    const auto second = BundlePack::Pack(tree.Options());
    EXPECT_EQ(first.compileDt, second.compileDt);
    EXPECT_EQ(tree.Read("out/streaming/AssetBundles/ui"), shipped);
    EXPECT_EQ(tree.Read("out/streaming/local_asset_bundles_config.json"), config);
    EXPECT_EQ(nlohmann::json::parse(config)["compile_dt"], first.compileDt);
    EXPECT_GE(first.compileDt, 0);
    EXPECT_TRUE(fs::exists(tree.root / "out/remote/remote"));
}

TEST(Packer, BuildStampChangesWithLocalContentOnly) {
    Tree tree;
    const auto before = BundlePack::Pack(tree.Options());
    tree.Write("assets/Bundles/Remote/configs.xml", "<configs><changed/></configs>");
    EXPECT_EQ(BundlePack::Pack(tree.Options()).compileDt, before.compileDt);
    // Swaps one letter for another of the same length, so the stamp has to follow the content and
    // not just file names or sizes.
    tree.Write("assets/Bundles/UI/Text/a.txt", "b");
    EXPECT_NE(BundlePack::Pack(tree.Options()).compileDt, before.compileDt);
}

TEST(Packer, RefusesManifestsThatReachOutsideTheirFolders) {
    struct Case { const char* name; std::string bundles; const char* reason; };
    // Each reason is a fragment expected in the error message, so a manifest refused on other
    // grounds still fails. The duplicates are spread over a local and a remote bundle, since types
    // and names must be unique across both. 4294967296 is 2 to the power of 32, one more than 32
    // bits can hold.
    const Case cases[] = {
        {"file name with parent", R"({"bundle_type": 1, "bundle_filename": "../ui", "source": "local", "folder": "Bundles/UI"})", "not a single plain file name"},
        {"file name with folder", R"({"bundle_type": 1, "bundle_filename": "a/ui", "source": "local", "folder": "Bundles/UI"})", "not a single plain file name"},
        {"file name absolute", R"({"bundle_type": 1, "bundle_filename": "/tmp/ui", "source": "local", "folder": "Bundles/UI"})", "not a single plain file name"},
        {"folder escaping", R"({"bundle_type": 1, "bundle_filename": "ui", "source": "local", "folder": "../outside"})", "not a plain relative path"},
        {"folder missing", R"({"bundle_type": 1, "bundle_filename": "ui", "source": "local", "folder": "Bundles/None"})", "no folder"},
        {"duplicate type", R"({"bundle_type": 1, "bundle_filename": "a", "source": "local", "folder": "Bundles/UI"},
                              {"bundle_type": 1, "bundle_filename": "b", "source": "remote", "folder": "Bundles/Remote"})", "listed twice"},
        {"duplicate name", R"({"bundle_type": 1, "bundle_filename": "a", "source": "local", "folder": "Bundles/UI"},
                              {"bundle_type": 2, "bundle_filename": "a", "source": "remote", "folder": "Bundles/Remote"})", "listed twice"},
        {"unknown source", R"({"bundle_type": 1, "bundle_filename": "ui", "source": "editor", "folder": "Bundles/UI"})", "source must be"},
        {"type too large", R"({"bundle_type": 4294967296, "bundle_filename": "ui", "source": "local", "folder": "Bundles/UI"})", "32-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case; the previous one was destroyed at the end of its turn, which
        // frees the folder name they share.
        Tree tree;
        tree.Manifest(c.bundles);
        try {
            (void)BundlePack::Pack(tree.Options());
            // Reached only when Pack returns without throwing. An exception of another type is not
            // caught here and fails the test.
            ADD_FAILURE() << "packed";
        } catch (const BundlePack::PackError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // The refusal must come before the config is written, so no partial output is left behind.
        EXPECT_FALSE(fs::exists(tree.root / "out/streaming/local_asset_bundles_config.json"));
        EXPECT_FALSE(fs::exists(tree.root / "ui"));
        // Joining a folder with an absolute path yields the absolute path alone, so the "/tmp/ui"
        // case would land here where the temporary folder is /tmp.
        EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "ui"));
    }
}

TEST(Packer, RefusesAnImageThatDoesNotDecode) {
    Tree tree;
    // The first four bytes are those of a real PNG signature and the rest is not, so a look at the
    // start of the file is not enough to refuse it.
    tree.Write("assets/Bundles/UI/Texture/broken.png", "\x89PNG not really");
    try {
        (void)BundlePack::Pack(tree.Options());
        ADD_FAILURE() << "packed";
    } catch (const BundlePack::PackError& e) {
        // The message must give the asset's name with its "Assets/" prefix, so that the broken
        // picture can be found among many.
        EXPECT_NE(std::string(e.what()).find("Assets/Bundles/UI/Texture/broken.png"), std::string::npos) << e.what();
    }
}
