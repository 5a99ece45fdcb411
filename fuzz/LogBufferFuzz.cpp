// A "__buffer.mmap" left by an earlier run, whatever it holds, is read at start: opening the
// buffer on it and flushing must stay inside the mapping and never crash.
#include "engine/Debug/Console.h"
#include "framework/Log/MemoryMappedFileLogBuffer.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using QuenFramework::Log::MemoryMappedFileLogBuffer;

namespace {

constexpr int BufferSize = 153600;

// One folder for the whole run: a fresh one per input would make each run slow.
const fs::path& Folder() {
    static const fs::path folder = [] {
        TesselEngine::Console::SetEcho(false);
        auto path = fs::temp_directory_path() / ("quen_log_fuzz_" + std::to_string(::getpid()));
        fs::create_directories(path);
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("quen_log_fuzz_" + std::to_string(::getpid()))); });
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = Folder() / MemoryMappedFileLogBuffer::MemoryMapFileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    MemoryMappedFileLogBuffer buffer(Folder().string(), BufferSize);
    const auto content = buffer.Flush();
    if (content.size() > static_cast<size_t>(BufferSize - 4)) std::abort();
    if (buffer.ContentLength() != 0) std::abort();
    static const uint8_t line[] = {'o', 'k', '\n'};
    buffer.Write(line);
    if (buffer.Flush().size() != sizeof line) std::abort();
    TesselEngine::Console::Clear();
    return 0;
}
