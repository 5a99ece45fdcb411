/*
 * Gathers log lines in a bounded buffer and lets an IO thread append them to files in the log
 * folder. WriteLog copies a line into the buffer and wakes the thread when the buffer fills; Flush
 * copies the content, appends it to the current file and then removes what was written. The
 * journal, when there is one, records these stages so that the next Init can settle a flush cut
 * short. _lock guards the buffer's content, while _flushLock keeps flushes from overlapping.
 */
#include "framework/Log/AsyncFileLogger.h"

#include "engine/Debug/Console.h"
#include "engine/Time/Clock.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/MemoryLogBuffer.h"
#include "framework/Log/MemoryMappedFileLogBuffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// A name has 7 + 17 + 4 = 28 characters; the stamp's own characters are not checked. InitLogFile
// deletes only files that pass, so others in the folder stay.
bool IsLogFileName(const std::string& name) {
    return name.size() == LogFilePrefix.size() + LogFileStampLength + LogFileSuffix.size() && name.starts_with(LogFilePrefix) &&
           name.ends_with(LogFileSuffix);
}

// "tessel_" + local time "yyyyMMddHHmmssfff" + ".log".
std::string LogFileName(int64_t utcMilliseconds) {
    const auto t = TesselEngine::Clock::ToLocal(utcMilliseconds);
    char stamp[32];
    // Fixed widths give the 17 digits IsLogFileName counts on and let names sort by local time:
    // millisecond 45 becomes 045. The modulo keeps the year to four digits.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", t.year % 10000, t.month, t.day, t.hour, t.minute, t.second,
                  t.millisecond);
    return std::string(LogFilePrefix) + stamp + std::string(LogFileSuffix);
}

// In whole numbers this asks for at least BufferContentSize free bytes, the most WriteLog lets
// gather: exactly that many passes, one fewer does not.
bool HasRoomForOneFlush(int64_t fileLength) { return AsyncFileLogger::MaxFileSize - fileLength > AsyncFileLogger::BufferContentSize - 1; }

} // namespace

void AsyncFileLogger::AutoResetEvent::Set() {
    {
        std::lock_guard lock(_mutex);
        // The flag stays set when nobody is waiting, so the next WaitOne returns at once; several
        // such calls count as one.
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
    // _logDir doubles as the mark of an earlier Init. It is set only once the folder exists, so a
    // failure before that allows another try.
    if (!_logDir.empty()) throw InvalidOperationException("Repeat init AsyncFileLogger");
    std::error_code error;
    if (fs::exists(dir, error) && !fs::is_directory(dir, error)) throw ArgumentException(dir + " is file", "dir");

    fs::create_directories(dir);
    _logDir = dir;
    TesselEngine::Console::Log("AsyncFileLogger(), dir: " + dir);

    InitLogBuffer();
    // Must precede InitLogFile, whose pruning could delete the file the record names, and the IO
    // thread, whose appends would change the length that recovery measures.
    RecoverInterruptedFlush();
    InitLogFile();
    InitLogThread();
    WriteLog("AsyncFileLogger() done");

    std::string discarded;
    if (auto* mapped = dynamic_cast<MemoryMappedFileLogBuffer*>(_buffer.get())) discarded = mapped->DiscardedContentNote();
    WriteLog(discarded);
}

void AsyncFileLogger::InitLogBuffer() {
    std::unique_ptr<LogBuffer> buffer;
    std::unique_ptr<FlushJournal> journal;
    const char* type = "MemoryMappedFileLogBuffer";
    try {
        buffer = std::make_unique<MemoryMappedFileLogBuffer>(_logDir, BufferSize);
    } catch (const std::exception&) {
        buffer = std::make_unique<MemoryLogBuffer>(BufferSize);
        type = "MemoryLogBuffer";
    }
    // Only the mapped buffer gets a journal: the bytes of a memory buffer end with the process and
    // leave nothing to recover.
    if (dynamic_cast<MemoryMappedFileLogBuffer*>(buffer.get()) != nullptr) {
        try {
            journal = FlushJournal::Open(_logDir, BufferContentSize);
        } catch (const std::exception& e) {
            // Lines still survive a crash; one inside a flush may then be written twice.
            TesselEngine::Console::LogWarning(std::string("InitLogBuffer, no flush record: ") + e.what());
        }
    }
    {
        std::lock_guard lock(_lock);
        _buffer = std::move(buffer);
        _journal = std::move(journal);
    }
    TesselEngine::Console::Log(std::string("InitLogBuffer, type=") + type);
}

void AsyncFileLogger::RecoverInterruptedFlush() {
    std::lock_guard lock(_lock);
    if (!_journal) return;
    switch (_journal->CurrentState()) {
    case FlushJournal::State::Idle:
        return;
    case FlushJournal::State::Trimming:
        // The written bytes were leaving the buffer: the record holds the bytes that stay.
        _buffer->Assign(_journal->Staying());
        // Ended only after the assignment, so a crash before this point repeats the same step at
        // the next start, with the same result.
        _journal->End();
        return;
    case FlushJournal::State::Writing: {
        // What the file gained past its recorded length came from the front of the buffer.
        const auto name = _journal->LogFileName();
        const int64_t start = _journal->FileStart();
        const int64_t count = _journal->Count();
        int64_t reached = 0;
        std::error_code error;
        if (IsLogFileName(name) && start >= 0 && count > 0) {
            const auto length = fs::file_size(fs::path(_logDir) / name, error);
            // With start 1000, count 300 and a file of 1200 bytes, min(200, 300) = 200 bytes leave
            // the buffer and 100 wait for the next flush. An unknown start of -1 skips this and
            // keeps everything.
            if (!error && static_cast<int64_t>(length) > start) reached = std::min(static_cast<int64_t>(length) - start, count);
        }
        if (reached > 0) {
            Consume(static_cast<size_t>(reached));
            return;
        }
        _journal->End();
        return;
    }
    }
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
    // The list is sorted, so the oldest files go. Files begun later in the run are not counted
    // until the next Init.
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
    // Set before the thread starts; otherwise RunLoop could read false and end at once.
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
        // Returns on a signal or after 15 seconds, so a few lines in a quiet spell also reach the
        // file.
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
        // The IO thread is woken under the lock: a logger being disposed takes this lock before
        // its event goes, so no other thread is still signalling it then.
        std::lock_guard lock(_lock);
        if (!_buffer) return;
        length = _buffer->ContentLength();
        // A line goes in whole or not at all. The cast relies on the length never exceeding
        // BufferContentSize, since a negative difference would become a huge one.
        written = static_cast<size_t>(BufferContentSize - length) >= bytes.size();
        if (written) _buffer->Write(bytes);
        // Judged by the length before this line: the line that crosses WakeContentLength does not
        // wake the thread, the next one does.
        if (!written || length >= WakeContentLength) _autoResetEvent.Set();
    }
    if (written) return;
    std::printf("Dropped log, current buffer length=%d, BufferContentSize=%d\n", length, BufferContentSize);
}

void AsyncFileLogger::Flush() {
    // Held for the whole flush; a second one running alongside would copy the same front bytes and
    // write them twice.
    std::lock_guard flushLock(_flushLock);
    // A copy: the bytes stay in the buffer until they are in the file, and lines logged
    // meanwhile are appended behind them.
    std::vector<uint8_t> content;
    {
        std::lock_guard lock(_lock);
        if (_buffer) {
            const auto bytes = _buffer->Content();
            content.assign(bytes.begin(), bytes.end());
        }
    }
    if (content.empty()) return;
    Step(FlushStep::ContentTaken);

    std::string failure;
    const size_t written = AppendToLogFile(content, failure);
    {
        std::lock_guard lock(_lock);
        // The copied bytes are still at the front, since WriteLog only appends. A partial write
        // removes just its own part; if nothing was written, the record is closed and the buffer
        // stays as it is.
        if (written > 0) Consume(written);
        else if (_journal) _journal->End();
    }
    if (!failure.empty()) {
        // Reported once until a flush succeeds again; every flush meanwhile tries anew.
        if (_writeFailing) return;
        _writeFailing = true;
        const std::string text = "AsyncFileLogger, " + failure + ", lines kept for the next flush";
        TesselEngine::Console::LogError(text);
        WriteLog(text);
        return;
    }
    _writeFailing = false;
    std::error_code error;
    const auto length = fs::file_size(_writableLogFile, error);
    if (!error && !HasRoomForOneFlush(static_cast<int64_t>(length))) _writableLogFile = CreateNewLogFile();
}

size_t AsyncFileLogger::AppendToLogFile(std::span<const uint8_t> content, std::string& failure) {
    constexpr int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
    int fd = ::open(_writableLogFile.c_str(), flags, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The log folder went (storage cleared while running): begin it again.
        std::error_code error;
        fs::create_directories(_logDir, error);
        fd = ::open(_writableLogFile.c_str(), flags, 0644);
    }
    if (fd < 0) {
        failure = "cannot open " + _writableLogFile + ": " + std::strerror(errno);
        return 0;
    }
    struct stat status{};
    // O_APPEND puts the bytes at the end, so the size before the first write is where they begin.
    const int64_t start = ::fstat(fd, &status) == 0 ? static_cast<int64_t>(status.st_size) : -1;
    if (_journal) {
        std::lock_guard lock(_lock);
        // Recorded before the first write: if it came later, a crash could leave written bytes
        // that recovery does not know of, and they would be written again.
        _journal->BeginWrite(fs::path(_writableLogFile).filename().string(), start, static_cast<int64_t>(content.size()));
    }
    Step(FlushStep::WriteRecorded);

    size_t written = 0;
    while (written < content.size()) {
        const size_t piece = std::min(WriteChunkSize, content.size() - written);
        const ssize_t result = ::write(fd, content.data() + written, piece);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) {
            failure = "cannot write " + _writableLogFile + ": " + (result < 0 ? std::strerror(errno) : "nothing written");
            break;
        }
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the
        // other 6.
        written += static_cast<size_t>(result);
        Step(FlushStep::ChunkWritten);
    }
    ::close(fd);
    Step(FlushStep::FileClosed);
    return written;
}

// Removes the first count bytes: of 300 with count 200, the last 100 stay. The caller holds _lock.
// BeginTrim receives the staying bytes before Assign replaces the content, so an interrupted trim
// can be redone from the record. The staying view points into the buffer itself, so Assign must
// cope with overlap.
void AsyncFileLogger::Consume(size_t count) {
    const auto content = _buffer->Content();
    const auto staying = content.subspan(std::min(count, content.size()));
    if (_journal) _journal->BeginTrim(staying);
    Step(FlushStep::TrimRecorded);
    _buffer->Assign(staying);
    Step(FlushStep::Trimmed);
    if (_journal) _journal->End();
}

std::string AsyncFileLogger::CreateNewLogFile() const {
    // Two files begun within one millisecond would share a name, and re-creating the first
    // would empty it: the new file takes the next millisecond stamp that is still free.
    int64_t stamp = TesselEngine::Clock::UtcNowMilliseconds();
    std::string path;
    for (int attempt = 0; attempt < 1000; ++attempt, ++stamp) {
        path = (fs::path(_logDir) / LogFileName(stamp)).string();
        // The x mode fails when the file exists, so a log already there is never emptied.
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
    // Cleared before the signal; the other way round, the thread could wake, still read true and
    // wait again for up to 15 seconds.
    _ioThreadRunning.store(false);
    _autoResetEvent.Set();
    _ioThread.Join();
    // Runs after the join to pick up lines logged since the thread's last flush; once the buffer
    // is released below, WriteLog returns without storing anything.
    Flush();
    std::lock_guard lock(_lock);
    if (_buffer) _buffer->Dispose();
    _buffer.reset();
    _journal.reset();
}

} // namespace QuenFramework::Log
