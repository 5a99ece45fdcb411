// The engine console: normal, warning and error lines. Written to stderr, and kept in a
// bounded in-memory list so that tests can read what reached it.
#pragma once

#include <string>
#include <vector>

namespace TesselEngine {

enum class ConsoleLevel { Log, Warning, Error };

struct ConsoleLine {
    ConsoleLevel level;
    std::string text;
};

class Console final {
public:
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void Write(ConsoleLevel level, const std::string& text);

    // Lines seen since the last Clear (at most the newest 10000).
    [[nodiscard]] static std::vector<ConsoleLine> Lines();
    static void Clear();
    // Whether lines are also echoed to stderr (on by default).
    static void SetEcho(bool echo);
};

} // namespace TesselEngine
