// Memory-mapped files: sizing, sharing with the file on disk, and refusals.
#include "engine/IO/MemoryMappedFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

using TesselEngine::MemoryMappedFile;
namespace fs = std::filesystem;

namespace {

// Scratch directory for one test. The process id in the name keeps test processes running at the
// same time apart, and the constructor first clears whatever an earlier process with the same id
// left. Declare it before any mapping in a test: locals are destroyed in reverse order, so the
// mapping goes before its directory is removed.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("tessel_mmap_" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(MemoryMappedFile, WritesReachTheFileAndAreReadBack) {
    Folder folder;
    const auto path = (folder.path / "a.mmap").string();
    {
        // The inner block ends the mapping's life before the file is read, so ReadAll sees what
        // stays on disk after the mapping is gone.
        auto file = MemoryMappedFile::Open(path, 64);
        ASSERT_EQ(file->Bytes().size(), 64u);
        std::memcpy(file->Data(), "hello", 5);
    }
    const auto bytes = ReadAll(path);
    // Only 5 bytes were written, yet the file holds all 64: opening extends it to the capacity
    // asked for.
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes.substr(0, 5), "hello");

    auto again = MemoryMappedFile::Open(path, 64);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(again->Data()), 5), "hello");
    again->Close();
    EXPECT_TRUE(again->Bytes().empty());
}

TEST(MemoryMappedFile, GrowsAShortFileAndKeepsALongOne) {
    Folder folder;
    struct Case { const char* name; size_t before; size_t after; };
    const Case cases[] = {{"short", 3, 32}, {"exact", 32, 32}, {"long", 100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.path / c.name;
        std::ofstream(path, std::ios::binary) << std::string(c.before, 'x');
        auto file = MemoryMappedFile::Open(path.string(), 32);
        EXPECT_EQ(file->Capacity(), 32u);
        EXPECT_EQ(file->Data()[0], 'x');
        // Byte 31 is the last one mapped. It is 'x' for files of 32 and 100 bytes, and zero for
        // the 3-byte file, whose bytes 3 to 31 were added by Open.
        EXPECT_EQ(file->Data()[31], c.before > 31 ? 'x' : 0);
        file->Close();
        EXPECT_EQ(fs::file_size(path), c.after);
    }
}

TEST(MemoryMappedFile, FailsWhereNoMappingCanBeMade) {
    Folder folder;
    fs::create_directories(folder.path / "dir");
    EXPECT_THROW((void)MemoryMappedFile::Open((folder.path / "dir").string(), 16), std::system_error);
    EXPECT_THROW((void)MemoryMappedFile::Open((folder.path / "missing" / "f").string(), 16), std::system_error);
    // A zero capacity is a caller's mistake and has its own exception type, unlike the failures
    // above, which come from the system.
    EXPECT_THROW((void)MemoryMappedFile::Open((folder.path / "zero").string(), 0), std::invalid_argument);

    // The forced failure is used up by one Open: the same path and size succeed on the next call.
    MemoryMappedFile::FailNextOpen();
    EXPECT_THROW((void)MemoryMappedFile::Open((folder.path / "ok").string(), 16), std::system_error);
    EXPECT_NO_THROW((void)MemoryMappedFile::Open((folder.path / "ok").string(), 16));
}
