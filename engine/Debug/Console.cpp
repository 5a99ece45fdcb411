/*
 * Sends each line to stderr, if echo is on, and to a bounded list in memory, both through Write.
 * The state is shared by the whole process. Its mutex guards the list alone; echo is atomic and
 * printing happens before the lock, so lines from several threads may appear on stderr in another
 * order than in the list.
 */
#include "engine/Debug/Console.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

namespace TesselEngine {

namespace {

constexpr size_t MaxKeptLines = 10000;

struct ConsoleState {
    std::mutex mutex;
    std::deque<ConsoleLine> lines;
    std::atomic<bool> echo{true};
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

const char* Prefix(ConsoleLevel level) {
    switch (level) {
    case ConsoleLevel::Log: return "";
    case ConsoleLevel::Warning: return "[warning] ";
    case ConsoleLevel::Error: return "[error] ";
    }
    // Reached only by a value outside the enum.
    return "";
}

} // namespace

void Console::Log(const std::string& text) { Write(ConsoleLevel::Log, text); }
void Console::LogWarning(const std::string& text) { Write(ConsoleLevel::Warning, text); }
void Console::LogError(const std::string& text) { Write(ConsoleLevel::Error, text); }

void Console::Write(ConsoleLevel level, const std::string& text) {
    auto& state = State();
    if (state.echo.load()) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    std::lock_guard lock(state.mutex);
    state.lines.push_back({level, text});
    if (state.lines.size() > MaxKeptLines) state.lines.pop_front();
}

std::vector<ConsoleLine> Console::Lines() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return {state.lines.begin(), state.lines.end()};
}

void Console::Clear() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.lines.clear();
}

void Console::SetEcho(bool echo) { State().echo.store(echo); }

} // namespace TesselEngine
