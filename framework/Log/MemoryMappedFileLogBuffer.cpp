#include "framework/Log/MemoryMappedFileLogBuffer.h"

#include "engine/Debug/Console.h"
#include "framework/Core/Exceptions.h"

#include <filesystem>

namespace QuenFramework::Log {

MemoryMappedFileLogBuffer::MemoryMappedFileLogBuffer(const std::string& dir, int bufferSize) {
    if (dir.empty()) throw ArgumentNullException("dir");
    if (bufferSize <= BufferHeaderLengthBytes) throw ArgumentException("bufferSize invalid");

    const auto path = (std::filesystem::path(dir) / MemoryMapFileName).string();
    _memoryMappedFile = TesselEngine::MemoryMappedFile::Open(path, static_cast<size_t>(bufferSize));

    const int32_t length = ContentLength();
    // The file outlives the process and may be cut short or damaged by a crash: a length the
    // buffer cannot hold would make the first flush read past the mapping.
    if (length < 0 || length > bufferSize - BufferHeaderLengthBytes) {
        _discardedContentNote = "Discarded " + std::string(MemoryMapFileName) + ", invalid content length=" + std::to_string(length);
        TesselEngine::Console::LogWarning(_discardedContentNote);
        SetContentLength(0);
        _position = BufferHeaderLengthBytes;
        return;
    }
    _position = static_cast<size_t>(length) + BufferHeaderLengthBytes;
}

int32_t MemoryMappedFileLogBuffer::ContentLength() const {
    if (!_memoryMappedFile || _memoryMappedFile->Capacity() < BufferHeaderLengthBytes) return 0;
    return ReadLength(_memoryMappedFile->Bytes());
}

void MemoryMappedFileLogBuffer::SetContentLength(int32_t value) {
    if (!_memoryMappedFile || _memoryMappedFile->Capacity() < BufferHeaderLengthBytes) return;
    WriteLength(_memoryMappedFile->Bytes(), value);
}

std::span<uint8_t> MemoryMappedFileLogBuffer::Stream() {
    if (!_memoryMappedFile) return {};
    return _memoryMappedFile->Bytes();
}

void MemoryMappedFileLogBuffer::Close() { _memoryMappedFile.reset(); }

} // namespace QuenFramework::Log
