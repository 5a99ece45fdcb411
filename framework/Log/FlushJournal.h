// The mapped record "__buffer.flush" beside the buffer file: how far a flush under way has got,
// so that the next start neither loses nor repeats lines when the process died inside it.
//
// A flush first records which file it appends to, that file's length and how many buffer bytes
// it writes (Writing); what the file gained beyond that length is what reached it. Before the
// written bytes leave the buffer, the bytes that stay are copied here (Trimming), so a death
// while the buffer is rewritten leaves a whole copy to restore.
//
//   auto journal = FlushJournal::Open(logDir, AsyncFileLogger::BufferContentSize);
//   journal->BeginWrite("tessel_20260101000000000.log", fileLength, count);
//   ...write...
//   journal->BeginTrim(stayingBytes);  ...rewrite the buffer...  journal->End();
#pragma once

#include "engine/IO/MemoryMappedFile.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace QuenFramework::Log {

class FlushJournal final {
public:
    static constexpr const char* FileName = "__buffer.flush";

    enum class State : int32_t { Idle = 0, Writing = 1, Trimming = 2 };

    // Opens or creates dir/__buffer.flush with room for contentCapacity staying bytes.
    // Throws std::system_error when it cannot be mapped. A record that is not ours reads as Idle.
    [[nodiscard]] static std::unique_ptr<FlushJournal> Open(const std::string& dir, size_t contentCapacity);

    [[nodiscard]] State CurrentState() const;
    // While Writing: the log file's name (a plain name, not checked here), its length before the
    // flush and how many buffer bytes the flush writes.
    [[nodiscard]] std::string LogFileName() const;
    [[nodiscard]] int64_t FileStart() const;
    [[nodiscard]] int64_t Count() const;
    // While Trimming: the bytes that stay in the buffer; empty when the record is damaged.
    [[nodiscard]] std::span<const uint8_t> Staying() const;

    // Throws std::length_error for a name or byte count the record cannot hold.
    void BeginWrite(const std::string& logFileName, int64_t fileStart, int64_t count);
    void BeginTrim(std::span<const uint8_t> staying);
    void End();

private:
    explicit FlushJournal(std::unique_ptr<TesselEngine::MemoryMappedFile> file, size_t contentCapacity);
    void SetState(State state);

    std::unique_ptr<TesselEngine::MemoryMappedFile> _file;
    size_t _contentCapacity;
};

} // namespace QuenFramework::Log
