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
#include <string_view>

namespace fs = std::filesystem;
using QuenFramework::Log::AsyncFileLogger;
using QuenFramework::Log::FlushJournal;

namespace {

// The log file the seeds name, so that a recorded write can be measured against it.
constexpr const char* LogFileName = "tessel_20260101000000000.log";
constexpr std::string_view Lines = "first\nsecond\n";

// One folder for the whole run, in memory where the system has a tmpfs: the files stay from one
// input to the next and each input rewrites only the bytes the recovery reads, so an input
// costs the logger's start and stop, not the making and removing of a folder and a 150 KB file.
const fs::path& Folder() {
    static const fs::path folder = [] {
        TesselEngine::Console::SetEcho(false);
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto path = base / ("quen_flush_fuzz_" + std::to_string(::getpid()));
        fs::remove_all(path, error);
        fs::create_directories(path);
        // The buffer file at its full size, zeros past the two lines.
        std::ofstream(path / QuenFramework::Log::MemoryMappedFileLogBuffer::MemoryMapFileName, std::ios::binary)
            .write(std::string(static_cast<size_t>(AsyncFileLogger::BufferSize), '\0').data(), AsyncFileLogger::BufferSize);
        static const fs::path removed = path;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(removed, ignored);
        });
        return path;
    }();
    return folder;
}

void WriteFile(const fs::path& path, const void* data, size_t size, std::ios::openmode mode = std::ios::trunc) {
    std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out | mode);
    if (size > 0) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// What an earlier run left: a buffer holding two lines (its length header and the lines written
// over the front of the file; what lies past the length is never read), the log file they may
// have reached, and no other log file.
void LeaveEarlierRun(const uint8_t* journal, size_t size) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Folder(), error)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("tessel_") && name != LogFileName) fs::remove(entry.path(), error);
    }
    char front[4 + Lines.size()] = {static_cast<char>(Lines.size()), 0, 0, 0};
    Lines.copy(front + 4, Lines.size());
    WriteFile(Folder() / QuenFramework::Log::MemoryMappedFileLogBuffer::MemoryMapFileName, front, sizeof(front), std::ios::openmode{});
    WriteFile(Folder() / LogFileName, "first\nsec", 9);
    WriteFile(Folder() / FlushJournal::FileName, journal, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LeaveEarlierRun(data, size);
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
