// Helpers for the logger tests: a fresh folder per test and readers of what landed in it.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace QuenTest {

namespace fs = std::filesystem;

// A new empty folder under the system temp folder, removed with everything in it.
class TempFolder final {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        _path = fs::temp_directory_path() / ("quen_log_" + std::to_string(::getpid()) + "_" + std::to_string(counter.fetch_add(1)));
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const fs::path& Path() const { return _path; }
    [[nodiscard]] std::string Str() const { return _path.string(); }

private:
    fs::path _path;
};

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Names of the folder's "tessel_*.log" files, sorted (their stamps sort by time).
inline std::vector<std::string> LogFileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("tessel_") && name.ends_with(".log")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every log file's content, oldest stamp first.
inline std::string AllLogText(const fs::path& dir) {
    std::string text;
    for (const auto& name : LogFileNames(dir)) text += ReadAll(dir / name);
    return text;
}

// The bytes of a "__buffer.mmap": 4-byte little-endian length, content, zeros to 153600.
inline std::string BufferFile(int32_t length, const std::string& content) {
    std::string bytes(153600, '\0');
    const auto bits = static_cast<uint32_t>(length);
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(bits >> (8 * i));
    std::copy(content.begin(), content.end(), bytes.begin() + 4);
    return bytes;
}

} // namespace QuenTest
