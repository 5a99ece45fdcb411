// A "__buffer.flush" left by an earlier run, whatever it holds, is read at the logger's start:
// the recovery of the flush it records must stay inside the mappings, never crash, and leave
// the record idle, whatever file name, lengths or staying bytes it claims.
#include "engine/Debug/Console.h"
#include "framework/Log/AsyncFileLogger.h"
#include "framework/Log/FlushJournal.h"
#include "framework/Log/MemoryMappedFileLogBuffer.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using QuenFramework::Log::AsyncFileLogger;
using QuenFramework::Log::FlushJournal;

namespace {

// The log file the seeds name, so that a recorded write can be measured against it.
constexpr const char* LogFileName = "tessel_20260101000000000.log";

const fs::path& Folder() {
    static const fs::path folder = [] {
        TesselEngine::Console::SetEcho(false);
        auto path = fs::temp_directory_path() / ("quen_flush_fuzz_" + std::to_string(::getpid()));
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("quen_flush_fuzz_" + std::to_string(::getpid()))); });
        return path;
    }();
    return folder;
}

void WriteFile(const fs::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size > 0) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    // A buffer holding two lines, and the log file they may have reached.
    std::string buffer(static_cast<size_t>(AsyncFileLogger::BufferSize), '\0');
    const std::string lines = "first\nsecond\n";
    buffer[0] = static_cast<char>(lines.size());
    buffer.replace(4, lines.size(), lines);
    WriteFile(Folder() / QuenFramework::Log::MemoryMappedFileLogBuffer::MemoryMapFileName, buffer.data(), buffer.size());
    WriteFile(Folder() / LogFileName, "first\nsec", 9);
    WriteFile(Folder() / FlushJournal::FileName, data, size);
    {
        AsyncFileLogger logger;
        logger.Init(Folder().string());
        logger.Close();
    }
    const auto journal = FlushJournal::Open(Folder().string(), AsyncFileLogger::BufferContentSize);
    if (journal->CurrentState() != FlushJournal::State::Idle) std::abort();
    TesselEngine::Console::Clear();
    return 0;
}
