#include "engine/Web/DownloadHandlerFile.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace TesselEngine {

namespace fs = std::filesystem;

namespace {

std::string UniqueSuffix() {
    static std::atomic<uint64_t> counter{0};
    return ".download-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1) + 1) + ".tmp";
}

} // namespace

DownloadHandlerFile::DownloadHandlerFile(std::string path) : _path(std::move(path)), _temporaryPath(_path + UniqueSuffix()) {}

DownloadHandlerFile::~DownloadHandlerFile() { DeleteTemporary(); }

bool DownloadHandlerFile::Open() {
    if (_out.is_open()) return true;
    std::error_code ignored;
    const fs::path parent = fs::path(_temporaryPath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ignored);
    _out.open(_temporaryPath, std::ios::binary | std::ios::trunc);
    if (_out.is_open()) return true;
    SetError("Cannot open file for writing: " + _temporaryPath);
    return false;
}

bool DownloadHandlerFile::ReceiveData(const char* bytes, std::size_t size) {
    if (!Open()) return false;
    _out.write(bytes, static_cast<std::streamsize>(size));
    if (_out) return true;
    SetError("Cannot write file: " + _temporaryPath);
    return false;
}

bool DownloadHandlerFile::Complete(bool successful, const std::string&) {
    if (!successful) {
        DeleteTemporary();
        return true;
    }
    if (!Open()) return false;  // an empty body still makes a file
    _out.close();
    if (!_out) {
        SetError("Cannot write file: " + _temporaryPath);
        DeleteTemporary();
        return false;
    }
    std::error_code error;
    fs::rename(_temporaryPath, _path, error);
    if (!error) return true;
    SetError("Cannot move the download to " + _path + ": " + error.message());
    DeleteTemporary();
    return false;
}

void DownloadHandlerFile::DeleteTemporary() {
    if (_out.is_open()) _out.close();
    std::error_code ignored;
    fs::remove(_temporaryPath, ignored);
}

} // namespace TesselEngine
