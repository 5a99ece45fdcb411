// The log buffer kept in the memory-mapped file "__buffer.mmap" of the log folder, so lines
// not yet written out survive a crash and are written by the first flush of the next run.
#pragma once

#include "engine/IO/MemoryMappedFile.h"
#include "framework/Log/LogBuffer.h"

#include <memory>
#include <string>

namespace QuenFramework::Log {

class MemoryMappedFileLogBuffer final : public LogBuffer {
public:
    static constexpr const char* MemoryMapFileName = "__buffer.mmap";

    // Opens or creates dir/__buffer.mmap with bufferSize bytes and keeps what an earlier run
    // left in it. Throws ArgumentNullException for an empty dir, ArgumentException
    // "bufferSize invalid" for bufferSize <= 4, std::system_error when mapping fails.
    MemoryMappedFileLogBuffer(const std::string& dir, int bufferSize);

    [[nodiscard]] int32_t ContentLength() const override;
    void SetContentLength(int32_t value) override;
    [[nodiscard]] std::span<uint8_t> Stream() override;
    void Close() override;

    // Set when the file held a content length outside 0..bufferSize-4 and its content was
    // thrown away: the line saying so, for the log once the logger runs.
    [[nodiscard]] const std::string& DiscardedContentNote() const { return _discardedContentNote; }

private:
    std::unique_ptr<TesselEngine::MemoryMappedFile> _memoryMappedFile;
    std::string _discardedContentNote;
};

} // namespace QuenFramework::Log
