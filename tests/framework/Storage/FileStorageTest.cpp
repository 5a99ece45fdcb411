// Storage folders by platform and build flag, and the start-up choice of directory.
#include "engine/Engine.h"
#include "engine/Platform/Application.h"
#include "framework/Core/Exceptions.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Utils/EnvUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace QuenFramework::Storage;
using QuenFramework::Utils::EnvUtils;
using TesselEngine::RuntimePlatform;
namespace fs = std::filesystem;

namespace {

// Launches with distinct, known folders and restores the module's debug flag afterwards.
class FileStorageTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folders. The
    // path is only composed here; nothing is created on disk.
    FileStorageTest() : _root(fs::temp_directory_path() / ("storage-test-" + std::to_string(::getpid()))) {}
    ~FileStorageTest() override {
        // The flag is static and outlives the fixture, so a test that leaves it changed would
        // alter the paths seen by later tests in the same process.
        EnvUtils::IsDebugBuild = _debugBefore;
        // With an error code argument, remove_all reports a failure instead of throwing it, and an
        // exception leaving a destructor would end the test program. A folder that was never
        // created is no error either.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    // Each engine path gets its own subfolder, so an expected string such as /ext/logs/tessel also
    // proves which engine path it was built from.
    [[nodiscard]] TesselEngine::LaunchSettings Settings(RuntimePlatform platform) const {
        TesselEngine::LaunchSettings s;
        s.platform = platform;
        s.rootFolder = _root.string();
        s.dataPath = Root() + "/data";
        s.persistentDataPath = Root() + "/ext";
        s.streamingAssetsPath = Root() + "/streaming";
        s.temporaryCachePath = Root() + "/cache";
        s.androidFilesDir = Root() + "/files";
        return s;
    }
    [[nodiscard]] std::string Root() const { return _root.string(); }

    fs::path _root;
    // Read while the fixture is being constructed, before the test body can change the flag.
    bool _debugBefore = EnvUtils::IsDebugBuild.load();
};

} // namespace

TEST_F(FileStorageTest, FoldersByPlatformAndBuild) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        bool debug;
        std::string log, assetBundles, character;
    };
    const std::string r = Root();
    // On Android the flag moves all three folders from /files to /ext. For iOS and the editor the
    // two rows are equal, which checks that the flag has no effect there.
    const Case cases[] = {
        {"Android release", RuntimePlatform::Android, false, r + "/files/logs/tessel", r + "/files/asset_bundles", r + "/files/character"},
        {"Android debug", RuntimePlatform::Android, true, r + "/ext/logs/tessel", r + "/ext/asset_bundles", r + "/ext/character"},
        {"iOS release", RuntimePlatform::IPhonePlayer, false, r + "/cache/Logs/Tessel", r + "/ext/Tessel/AssetBundles", r + "/cache/Character"},
        {"iOS debug", RuntimePlatform::IPhonePlayer, true, r + "/cache/Logs/Tessel", r + "/ext/Tessel/AssetBundles", r + "/cache/Character"},
        {"editor release", RuntimePlatform::Editor, false, r + "/cache/tessel_editor_logs", r + "/cache/asset_bundles", r + "/cache/Character"},
        {"editor debug", RuntimePlatform::Editor, true, r + "/cache/tessel_editor_logs", r + "/cache/asset_bundles", r + "/cache/Character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The engine lives for one pass of the loop, so each row starts on its own platform. It is
        // declared before the directory and therefore destroyed after it.
        TesselEngine::Engine engine(Settings(c.platform));
        EnvUtils::IsDebugBuild = c.debug;
        const auto directory = FileStorage::InitDirectory();
        EXPECT_EQ(directory->Log(), c.log);
        EXPECT_EQ(directory->AssetBundles(), c.assetBundles);
        EXPECT_EQ(directory->CharacterPath(), c.character);
        // Folders are only named here; their writers create them.
        EXPECT_FALSE(fs::exists(directory->Log()));
    }
}

TEST_F(FileStorageTest, EnginePathsAreReadOnceAtConstruction) {
    // Declared outside the inner block so that it outlives the engine built there.
    std::unique_ptr<FileStorageDirectory> directory;
    {
        TesselEngine::Engine engine(Settings(RuntimePlatform::Editor));
        directory = FileStorage::InitDirectory();
        EXPECT_EQ(directory->DataPath(), TesselEngine::Application::DataPath());
        EXPECT_EQ(directory->PersistentDataPath(), TesselEngine::Application::PersistentDataPath());
        EXPECT_EQ(directory->StreamingAssetsPath(), TesselEngine::Application::StreamingAssetsPath());
        EXPECT_EQ(directory->TemporaryCachePath(), TesselEngine::Application::TemporaryCachePath());
    }
    // Still readable once the engine is gone: nothing is asked of it any more.
    EXPECT_EQ(directory->StreamingAssetsPath(), Root() + "/streaming");
    // The log folder is derived from the cache path, so this also shows that derived folders need
    // no running engine.
    EXPECT_EQ(directory->Log(), Root() + "/cache/tessel_editor_logs");
}

TEST_F(FileStorageTest, AndroidFollowsTheBuildFlagOnEveryRead) {
    TesselEngine::Engine engine(Settings(RuntimePlatform::Android));
    EnvUtils::IsDebugBuild = false;
    const auto directory = FileStorage::InitDirectory();
    EXPECT_EQ(directory->Log(), Root() + "/files/logs/tessel");
    // Only the flag changes here. The same directory object must give the new path without another
    // InitDirectory call, so the choice between /files and /ext can't be cached at construction.
    EnvUtils::IsDebugBuild = true;
    EXPECT_EQ(directory->Log(), Root() + "/ext/logs/tessel");
    EXPECT_EQ(directory->CharacterPath(), Root() + "/ext/character");
}

TEST_F(FileStorageTest, UnknownPlatformIsRejected) {
    // The engine itself starts on this platform; it is InitDirectory that has no folders for it
    // and throws.
    TesselEngine::Engine engine(Settings(RuntimePlatform::LinuxPlayer));
    try {
        (void)FileStorage::InitDirectory();
        // FAIL records the error and returns from the test. It throws nothing, so the handler
        // below sees only what InitDirectory raised.
        FAIL() << "no exception";
    } catch (const QuenFramework::Exception& e) {
        EXPECT_EQ(e.Message(), "Unknown platform");
    }
}

TEST_F(FileStorageTest, InitKeepsTheDirectoryForThePlatform) {
    TesselEngine::Engine engine(Settings(RuntimePlatform::IPhonePlayer));
    FileStorage::Init();
    // An assertion that stops the test, because the next lines dereference the pointer.
    ASSERT_NE(FileStorage::GetDirectory(), nullptr);
    EXPECT_EQ(FileStorage::GetDirectory()->Log(), Root() + "/cache/Logs/Tessel");
    // Two calls must return the same object, which shows that Init stored the directory and that
    // GetDirectory doesn't build a new one.
    EXPECT_EQ(FileStorage::GetDirectory(), FileStorage::GetDirectory());
}
