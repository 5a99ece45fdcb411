// A folder of the test process's own under the temporary directory, removed when the process
// ends. ctest runs every case in a process of its own, side by side, and a module's root folder
// holds megabytes of logs and caches: thousands of runs must not fill the disk.
//
//   settings.rootFolder = QuenTest::ProcessScratchFolder("quen_e2e").string();
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace QuenTest {

namespace Detail {
// Removes its folders at exit, after main and the tests' fixtures are gone.
class ScratchFolders {
public:
    ~ScratchFolders() {
        for (const auto& folder : _folders) {
            std::error_code ignored;  // a folder already gone, or one still written to, is no failure
            std::filesystem::remove_all(folder, ignored);
        }
    }
    void Add(const std::filesystem::path& folder) {
        const std::lock_guard lock(_mutex);
        for (const auto& known : _folders) {
            if (known == folder) return;
        }
        _folders.push_back(folder);
    }

private:
    std::mutex _mutex;
    std::vector<std::filesystem::path> _folders;
};

inline ScratchFolders& Folders() {
    static ScratchFolders folders;
    return folders;
}
} // namespace Detail

// "<temp>/<prefix>_<pid>", emptied now and removed at exit.
inline std::filesystem::path ProcessScratchFolder(const std::string& prefix) {
    auto folder = std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    Detail::Folders().Add(folder);
    return folder;
}

} // namespace QuenTest
