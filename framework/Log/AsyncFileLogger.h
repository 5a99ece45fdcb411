// The file logger behind QuenLogger: lines go into a fixed 153600-byte buffer (memory-mapped
// when possible, so they survive a crash) and one IO thread, "AsyncFileLoggerIOThread",
// appends them to rotating files "tessel_yyyyMMddHHmmssfff.log" of at most 1048576 bytes.
// Callers never touch the disk; under a flood lines are dropped rather than blocking them.
// Lines leave the buffer only once they are in a log file, and a record beside the buffer
// ("__buffer.flush") tells the next start how far a flush had got when the process died, so
// a crash neither loses nor repeats lines. A file that cannot be opened or written keeps the
// lines in the buffer for the next flush and is reported once until a flush succeeds again.
//
//   AsyncFileLogger logger;
//   logger.Init(storageDir + "/log");
//   logger.WriteLog("a line");   // any thread
#pragma once

#include "engine/Threading/Thread.h"
#include "framework/Log/FlushJournal.h"
#include "framework/Log/LogBuffer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace QuenFramework::Log {

class AsyncFileLogger final {
public:
    static constexpr int BufferSize = 153600;
    static constexpr int BufferContentSize = 153596;  // BufferSize less the 4-byte header
    static constexpr int MaxFileCount = 5;
    static constexpr int64_t MaxFileSize = 1048576;
    static constexpr int WakeContentLength = 51200;  // a line arriving past this wakes the IO thread
    static constexpr size_t WriteChunkSize = 16384;  // a flush writes its content in pieces of this

    // The points of a flush at which the process may die, in order; ChunkWritten comes once per
    // piece of content written.
    enum class FlushStep { ContentTaken, WriteRecorded, ChunkWritten, FileClosed, TrimRecorded, Trimmed };

    AsyncFileLogger() = default;
    ~AsyncFileLogger();
    AsyncFileLogger(const AsyncFileLogger&) = delete;
    AsyncFileLogger& operator=(const AsyncFileLogger&) = delete;

    // Starts logging into dir (created if missing). Throws ArgumentNullException for an empty
    // dir, InvalidOperationException "Repeat init AsyncFileLogger" the second time and
    // ArgumentException dir + " is file" when dir names a file.
    void Init(const std::string& dir);
    // Queues one line (a line feed is appended); any thread. Nothing happens before Init.
    void WriteLog(std::string_view value);
    // Appends what the buffer holds to the current log file; the IO thread calls it, and
    // anyone may, as calls are serialised.
    void Flush();
    void Close() { Dispose(true); }
    void Dispose() { Dispose(true); }

    // Called on the flushing thread at each step of every flush (set before Init), so that a
    // test can end the process there.
    void SetFlushStepObserver(std::function<void(FlushStep)> observer) { _flushStepObserver = std::move(observer); }

private:
    // Wakes one waiter per Set; a Set with no waiter is kept for the next wait.
    class AutoResetEvent final {
    public:
        void Set();
        void WaitOne(std::chrono::milliseconds timeout);

    private:
        std::mutex _mutex;
        std::condition_variable _cv;
        bool _signaled = false;
    };

    void Dispose(bool disposing);
    void InitLogBuffer();
    void RecoverInterruptedFlush();
    void InitLogFile();
    void InitLogThread();
    void RunLoop(std::promise<void>& started);
    [[nodiscard]] std::string CreateNewLogFile() const;
    // Appends content to the writable file; how many of its bytes reached it, and why not all.
    size_t AppendToLogFile(std::span<const uint8_t> content, std::string& failure);
    // Drops the first count bytes of the buffer's content, the rest moving up.
    void Consume(size_t count);
    void Step(FlushStep step) const {
        if (_flushStepObserver) _flushStepObserver(step);
    }

    std::string _logDir;
    std::atomic<bool> _ioThreadRunning{false};
    TesselEngine::NamedThread _ioThread;
    std::unique_ptr<LogBuffer> _buffer;  // guarded by _lock
    std::unique_ptr<FlushJournal> _journal;  // with the mapped buffer only; guarded by _lock
    std::string _writableLogFile;        // guarded by _flushLock once the IO thread runs
    AutoResetEvent _autoResetEvent;
    std::mutex _lock;       // the buffer only
    std::mutex _flushLock;  // one flush at a time, so content reaches the files in order
    bool _writeFailing = false;  // a failure was reported and no flush succeeded since; _flushLock
    std::function<void(FlushStep)> _flushStepObserver;
};

} // namespace QuenFramework::Log
