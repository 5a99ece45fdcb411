// A file mapped into memory with a fixed capacity, read/write and shared with the file, so
// that what is written survives the process (a crash included) and is read back at the next
// open. The file is grown to the capacity when shorter; a longer file keeps its length and
// only its first `capacity` bytes are mapped.
//
//   auto file = MemoryMappedFile::Open(dir + "/__buffer.mmap", 153600);
//   std::memcpy(file->Data(), bytes, n);
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace TesselEngine {

class MemoryMappedFile final {
public:
    // Opens or creates path and maps its first capacity bytes. Throws std::system_error when
    // the file cannot be opened, sized or mapped, std::invalid_argument for a zero capacity.
    [[nodiscard]] static std::unique_ptr<MemoryMappedFile> Open(const std::string& path, size_t capacity);

    ~MemoryMappedFile();
    MemoryMappedFile(const MemoryMappedFile&) = delete;
    MemoryMappedFile& operator=(const MemoryMappedFile&) = delete;

    [[nodiscard]] std::span<uint8_t> Bytes() { return {_data, _capacity}; }
    [[nodiscard]] uint8_t* Data() { return _data; }
    [[nodiscard]] size_t Capacity() const { return _capacity; }
    [[nodiscard]] const std::string& Path() const { return _path; }

    // Asks the OS to write the mapped bytes to the file now (they reach it anyway on unmap).
    void Sync();
    // Unmaps and closes; Bytes() is empty afterwards.
    void Close();

    // Makes the next Open fail as if the OS refused the mapping, so callers' fallbacks can be
    // exercised. Cleared by that Open.
    static void FailNextOpen();

    struct OpenKey;  // only Open constructs
    MemoryMappedFile(const OpenKey&, std::string path, int fd, uint8_t* data, size_t capacity);

private:

    std::string _path;
    int _fd = -1;
    uint8_t* _data = nullptr;
    size_t _capacity = 0;
};

} // namespace TesselEngine
