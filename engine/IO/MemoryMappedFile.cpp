/*
 * Maps a regular file into memory with POSIX calls. Open creates or opens it, grows it to the
 * capacity when shorter, maps it shared and hands descriptor and mapping to one object. Until then
 * a guard owns the descriptor, so a failing fstat, ftruncate or mmap closes it as the exception
 * leaves. Close gives both back, and the destructor calls it.
 */
#include "engine/IO/MemoryMappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace TesselEngine {

namespace {

std::atomic<bool> failNextOpen{false};

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Closes the descriptor unless released: Open has several ways out before the mapping exists.
class FdGuard final {
public:
    explicit FdGuard(int fd) : _fd(fd) {}
    ~FdGuard() {
        if (_fd >= 0) ::close(_fd);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    // Leaves -1 behind, which the destructor skips, so the descriptor has one owner at a time.
    [[nodiscard]] int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

} // namespace

// Defined only here, so other source files cannot make a key, while make_unique can still reach
// the public constructor.
struct MemoryMappedFile::OpenKey {};

std::unique_ptr<MemoryMappedFile> MemoryMappedFile::Open(const std::string& path, size_t capacity) {
    if (capacity == 0) throw std::invalid_argument("capacity must be positive");
    // Reads and clears the flag in one step, so a single Open fails; a call rejected above for
    // zero capacity leaves it set.
    if (failNextOpen.exchange(false)) ThrowErrno(ENOMEM, "mmap " + path);

    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno(errno, "open " + path);
    FdGuard guard(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowErrno(errno, "fstat " + path);
    if (!S_ISREG(info.st_mode)) ThrowErrno(EINVAL, path + " is not a regular file");
    // Growing the file first keeps every mapped page backed by it (no SIGBUS past its end).
    if (static_cast<uint64_t>(info.st_size) < capacity && ::ftruncate(fd, static_cast<off_t>(capacity)) != 0) {
        ThrowErrno(errno, "ftruncate " + path);
    }

    void* data = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // mmap reports failure as MAP_FAILED, which is not null.
    if (data == MAP_FAILED) ThrowErrno(errno, "mmap " + path);
    return std::make_unique<MemoryMappedFile>(OpenKey{}, path, guard.Release(), static_cast<uint8_t*>(data), capacity);
}

MemoryMappedFile::MemoryMappedFile(const OpenKey&, std::string path, int fd, uint8_t* data, size_t capacity)
    : _path(std::move(path)), _fd(fd), _data(data), _capacity(capacity) {}

MemoryMappedFile::~MemoryMappedFile() { Close(); }

void MemoryMappedFile::Sync() {
    if (_data == nullptr) return;
    ::msync(_data, _capacity, MS_ASYNC);
}

// Resetting the fields makes a second Close, or the destructor after it, do nothing.
void MemoryMappedFile::Close() {
    if (_data != nullptr) ::munmap(_data, _capacity);
    if (_fd >= 0) ::close(_fd);
    _data = nullptr;
    _capacity = 0;
    _fd = -1;
}

void MemoryMappedFile::FailNextOpen() { failNextOpen.store(true); }

} // namespace TesselEngine
