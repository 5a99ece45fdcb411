// The one logging facade of the module; any thread may log.
//
//   QuenLogger::Info("Main.Load");
//   QuenLogger::Warn("NetworkReachabilityChanged, old={0}, new={1}", oldName, newName);
//
// A message without arguments is written as it stands, braces included; with arguments its
// numbered placeholders are filled (see Utils/Format.h).
#pragma once

#include "engine/Core/Event.h"
#include "framework/Log/LogLevel.h"
#include "framework/Utils/Format.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace QuenFramework::Log {

class AsyncFileLogger;

class QuenLogger final {
public:
    static constexpr const char* DateFormat = "MM-dd HH:mm:ss.fff";
    static constexpr const char* FileLogFormat = "{0} - [{1}: {2}]/{3}: {4}";
    // The longest line the file logger can ever keep (its buffer, line feed included). A longer
    // message is cut so that its line fits, before any listener or the console sees it; a caller
    // with a long text argument cuts it to this first, so the full text is never formatted.
    static constexpr size_t MaxLineBytes = 153596;

    // Sets the level and starts the file logger in fileLogDir. Called once per process.
    static void Init(LogLevel level, const std::string& fileLogDir);

    template <typename... Args>
    static void Verbose(std::string_view format, Args&&... args) { Log(LogLevel::Verbose, format, std::forward<Args>(args)...); }
    template <typename... Args>
    static void Debug(std::string_view format, Args&&... args) { Log(LogLevel::Debug, format, std::forward<Args>(args)...); }
    template <typename... Args>
    static void Info(std::string_view format, Args&&... args) { Log(LogLevel::Info, format, std::forward<Args>(args)...); }
    template <typename... Args>
    static void Warn(std::string_view format, Args&&... args) { Log(LogLevel::Warn, format, std::forward<Args>(args)...); }
    template <typename... Args>
    static void Error(std::string_view format, Args&&... args) { Log(LogLevel::Error, format, std::forward<Args>(args)...); }

    static void Write(LogLevel level, std::string_view format, const std::vector<Utils::FormatArg>& args);
    static void WriteConsole(LogLevel level, std::string_view format, const std::vector<Utils::FormatArg>& args);
    static void WriteFile(LogLevel level, std::string_view format, const std::vector<Utils::FormatArg>& args);

    [[nodiscard]] static LogLevel CurrentLogLevel();
    [[nodiscard]] static AsyncFileLogger& FileLogger();

    // The longest start of message, at a character boundary, that is at most maxBytes long.
    [[nodiscard]] static std::string_view CutToBytes(std::string_view message, size_t maxBytes);

    // Every message that passes the level, as (level, message) — the demo prints life-cycle
    // lines from here and tests read what was logged. Called on the logging thread; a line
    // that another thread is logging while a listener unsubscribes may still reach it, so what
    // a listener touches must outlive its subscription (hold it by shared_ptr).
    using LineListener = std::function<void(LogLevel, const std::string&)>;
    static TesselEngine::EventToken SubscribeLines(LineListener listener);
    static void UnsubscribeLines(TesselEngine::EventToken token);

private:
    template <typename... Args>
    static void Log(LogLevel level, std::string_view format, Args&&... args) {
        if (level < CurrentLogLevel() || format.empty()) return;
        Write(level, format, std::vector<Utils::FormatArg>{Utils::FormatArg(std::forward<Args>(args))...});
    }
};

} // namespace QuenFramework::Log
