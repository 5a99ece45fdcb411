#include "framework/Log/AsyncFileLogger.h"

#include "engine/Debug/Console.h"
#include "engine/Time/Clock.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/MemoryLogBuffer.h"
#include "framework/Log/MemoryMappedFileLogBuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <future>
#include <vector>

namespace QuenFramework::Log {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LogFilePrefix = "tessel_";
constexpr std::string_view LogFileSuffix = ".log";
constexpr size_t LogFileStampLength = 17;  // yyyyMMddHHmmssfff
constexpr auto IoThreadWait = std::chrono::seconds(15);

bool IsLogFileName(const std::string& name) {
    return name.size() == LogFilePrefix.size() + LogFileStampLength + LogFileSuffix.size() && name.starts_with(LogFilePrefix) &&
           name.ends_with(LogFileSuffix);
}

// "tessel_" + local time "yyyyMMddHHmmssfff" + ".log".
std::string LogFileName(int64_t utcMilliseconds) {
    const auto t = TesselEngine::Clock::ToLocal(utcMilliseconds);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", t.year % 10000, t.month, t.day, t.hour, t.minute, t.second,
                  t.millisecond);
    return std::string(LogFilePrefix) + stamp + std::string(LogFileSuffix);
}

bool HasRoomForOneFlush(int64_t fileLength) { return AsyncFileLogger::MaxFileSize - fileLength > AsyncFileLogger::BufferContentSize - 1; }

} // namespace

void AsyncFileLogger::AutoResetEvent::Set() {
    {
        std::lock_guard lock(_mutex);
        _signaled = true;
    }
    _cv.notify_one();
}

void AsyncFileLogger::AutoResetEvent::WaitOne(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    _cv.wait_for(lock, timeout, [this] { return _signaled; });
    _signaled = false;
}

AsyncFileLogger::~AsyncFileLogger() { Dispose(true); }

void AsyncFileLogger::Init(const std::string& dir) {
    if (dir.empty()) throw ArgumentNullException("dir");
    if (!_logDir.empty()) throw InvalidOperationException("Repeat init AsyncFileLogger");
    std::error_code error;
    if (fs::exists(dir, error) && !fs::is_directory(dir, error)) throw ArgumentException(dir + " is file", "dir");

    fs::create_directories(dir);
    _logDir = dir;
    TesselEngine::Console::Log("AsyncFileLogger(), dir: " + dir);

    InitLogBuffer();
    InitLogFile();
    InitLogThread();
    WriteLog("AsyncFileLogger() done");

    std::string discarded;
    if (auto* mapped = dynamic_cast<MemoryMappedFileLogBuffer*>(_buffer.get())) discarded = mapped->DiscardedContentNote();
    WriteLog(discarded);
}

void AsyncFileLogger::InitLogBuffer() {
    std::unique_ptr<LogBuffer> buffer;
    const char* type = "MemoryMappedFileLogBuffer";
    try {
        buffer = std::make_unique<MemoryMappedFileLogBuffer>(_logDir, BufferSize);
    } catch (const std::exception&) {
        buffer = std::make_unique<MemoryLogBuffer>(BufferSize);
        type = "MemoryLogBuffer";
    }
    {
        std::lock_guard lock(_lock);
        _buffer = std::move(buffer);
    }
    TesselEngine::Console::Log(std::string("InitLogBuffer, type=") + type);
}

void AsyncFileLogger::InitLogFile() {
    struct Entry {
        fs::path path;
        fs::file_time_type lastWrite;
    };
    std::vector<Entry> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_logDir, error)) {
        if (!IsLogFileName(entry.path().filename().string())) continue;
        const auto lastWrite = entry.last_write_time(error);
        if (error) continue;
        files.push_back({entry.path(), lastWrite});
    }
    // Newest first; among equal times the later stamp in the name counts as newer.
    std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) {
        if (a.lastWrite != b.lastWrite) return a.lastWrite > b.lastWrite;
        return a.path.filename() > b.path.filename();
    });
    for (size_t i = MaxFileCount; i < files.size(); ++i) fs::remove(files[i].path, error);
    if (files.size() > MaxFileCount) files.resize(MaxFileCount);

    if (!files.empty()) {
        const auto length = fs::file_size(files.front().path, error);
        if (!error && HasRoomForOneFlush(static_cast<int64_t>(length))) {
            _writableLogFile = files.front().path.string();
            return;
        }
    }
    _writableLogFile = CreateNewLogFile();
}

void AsyncFileLogger::InitLogThread() {
    _ioThreadRunning.store(true);
    // Init returns once the IO thread has logged its start, so that line always comes first.
    auto started = std::make_shared<std::promise<void>>();
    auto ready = started->get_future();
    _ioThread = TesselEngine::NamedThread("AsyncFileLoggerIOThread", [this, started] { RunLoop(*started); });
    ready.wait();
}

void AsyncFileLogger::RunLoop(std::promise<void>& started) {
    WriteLog("AsyncFileLogger " + TesselEngine::Thread::CurrentName() + " start done");
    started.set_value();
    while (_ioThreadRunning.load()) {
        _autoResetEvent.WaitOne(IoThreadWait);
        Flush();
    }
}

void AsyncFileLogger::WriteLog(std::string_view value) {
    if (value.empty()) return;
    std::string line;
    line.reserve(value.size() + 1);
    line.append(value).push_back('\n');
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(line.data()), line.size());

    int32_t length = 0;
    bool written = false;
    {
        std::lock_guard lock(_lock);
        if (!_buffer) return;
        length = _buffer->ContentLength();
        written = static_cast<size_t>(BufferContentSize - length) >= bytes.size();
        if (written) _buffer->Write(bytes);
    }
    if (written) {
        if (length >= WakeContentLength) _autoResetEvent.Set();
        return;
    }
    _autoResetEvent.Set();
    std::printf("Dropped log, current buffer length=%d, BufferContentSize=%d\n", length, BufferContentSize);
}

void AsyncFileLogger::Flush() {
    std::lock_guard flushLock(_flushLock);
    std::vector<uint8_t> content;
    {
        std::lock_guard lock(_lock);
        if (_buffer) content = _buffer->Flush();
    }
    if (content.empty()) return;

    // A file that cannot be opened or written loses this content; the next flush tries again.
    std::FILE* file = std::fopen(_writableLogFile.c_str(), "ab");
    if (file == nullptr) return;
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    std::error_code error;
    const auto length = fs::file_size(_writableLogFile, error);
    if (!error && !HasRoomForOneFlush(static_cast<int64_t>(length))) _writableLogFile = CreateNewLogFile();
}

std::string AsyncFileLogger::CreateNewLogFile() const {
    // Two files begun within one millisecond would share a name, and re-creating the first
    // would empty it: the new file takes the next millisecond stamp that is still free.
    int64_t stamp = TesselEngine::Clock::UtcNowMilliseconds();
    std::string path;
    for (int attempt = 0; attempt < 1000; ++attempt, ++stamp) {
        path = (fs::path(_logDir) / LogFileName(stamp)).string();
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (file != nullptr) {
            std::fclose(file);
            return path;
        }
        if (errno != EEXIST) return path;  // the first append will try to create it again
    }
    return path;
}

void AsyncFileLogger::Dispose(bool disposing) {
    if (!disposing) return;
    _ioThreadRunning.store(false);
    _autoResetEvent.Set();
    _ioThread.Join();
    Flush();
    std::lock_guard lock(_lock);
    if (_buffer) _buffer->Dispose();
    _buffer.reset();
}

} // namespace QuenFramework::Log
