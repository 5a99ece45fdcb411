// Log levels, in order of severity; the names are those printed in log lines.
#pragma once

#include <cstdint>

namespace QuenFramework::Log {

enum class LogLevel : int32_t { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };

[[nodiscard]] const char* LogLevelName(LogLevel level);

} // namespace QuenFramework::Log
