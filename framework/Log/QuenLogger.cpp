#include "framework/Log/QuenLogger.h"

#include "engine/Debug/Console.h"
#include "engine/Threading/Thread.h"
#include "engine/Time/Clock.h"
#include "framework/Log/AsyncFileLogger.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/EnvUtils.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>

namespace QuenFramework::Log {

namespace {

std::atomic<LogLevel> currentLogLevel{LogLevel::Verbose};

TesselEngine::Event<LogLevel, const std::string&>& Listeners() {
    static TesselEngine::Event<LogLevel, const std::string&> listeners;
    return listeners;
}

static_assert(QuenLogger::MaxLineBytes == static_cast<size_t>(AsyncFileLogger::BufferContentSize));

// The message, cut so that behind a prefix of prefixBytes its line and line feed fit the file
// logger; a message without arguments is cut before it is copied.
std::string Message(std::string_view format, const std::vector<Utils::FormatArg>& args, size_t prefixBytes) {
    const size_t room = QuenLogger::MaxLineBytes - 1 - std::min(prefixBytes, QuenLogger::MaxLineBytes - 1);
    if (args.empty()) return std::string(QuenLogger::CutToBytes(format, room));
    std::string message = Utils::FormatArgs(format, args);
    if (message.size() > room) message.resize(QuenLogger::CutToBytes(message, room).size());
    return message;
}

// Local time as DateFormat shows it: "MM-dd HH:mm:ss.fff".
std::string LocalTimeText() {
    const auto t = TesselEngine::Clock::LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d.%03d", t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
    return text;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Verbose: return "Verbose";
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warn: return "Warn";
    case LogLevel::Error: return "Error";
    }
    return "Unknown";
}

void QuenLogger::Init(LogLevel level, const std::string& fileLogDir) {
    currentLogLevel.store(level);
    FileLogger().Init(fileLogDir);
}

AsyncFileLogger& QuenLogger::FileLogger() {
    static AsyncFileLogger fileLogger;
    return fileLogger;
}

LogLevel QuenLogger::CurrentLogLevel() { return currentLogLevel.load(); }

void QuenLogger::Write(LogLevel level, std::string_view format, const std::vector<Utils::FormatArg>& args) {
    if (level < currentLogLevel.load() || format.empty()) return;
    if (Utils::EnvUtils::IsDebugBuild.load()) WriteConsole(level, format, args);
    WriteFile(level, format, args);
}

std::string_view QuenLogger::CutToBytes(std::string_view message, size_t maxBytes) {
    if (message.size() <= maxBytes) return message;
    size_t end = maxBytes;
    // Never inside a character: back off over continuation bytes to the start of the one cut.
    while (end > 0 && (static_cast<uint8_t>(message[end]) & 0xC0) == 0x80) --end;
    return message.substr(0, end);
}

void QuenLogger::WriteConsole(LogLevel level, std::string_view format, const std::vector<Utils::FormatArg>& args) {
    const std::string message = Message(format, args, 0);
    switch (level) {
    case LogLevel::Verbose:
    case LogLevel::Debug:
    case LogLevel::Info: TesselEngine::Console::Log(message); return;
    case LogLevel::Warn: TesselEngine::Console::LogWarning(message); return;
    case LogLevel::Error: TesselEngine::Console::LogError(message); return;
    }
    throw ArgumentOutOfRangeException("level");
}

void QuenLogger::WriteFile(LogLevel level, std::string_view format, const std::vector<Utils::FormatArg>& args) {
    const std::string time = LocalTimeText();
    const std::string& threadName = TesselEngine::Thread::CurrentName();
    const int threadId = TesselEngine::Thread::CurrentManagedThreadId();
    if (static_cast<int>(level) > 4) throw ArgumentOutOfRangeException("level");
    std::string line = Utils::Format(FileLogFormat, time, threadName, threadId, LogLevelName(level), std::string());
    const std::string message = Message(format, args, line.size());
    Listeners().Raise(level, message);
    line += message;
    FileLogger().WriteLog(line);
}

TesselEngine::EventToken QuenLogger::SubscribeLines(LineListener listener) { return Listeners().Subscribe(std::move(listener)); }

void QuenLogger::UnsubscribeLines(TesselEngine::EventToken token) { Listeners().Unsubscribe(token); }

} // namespace QuenFramework::Log
