// Collects what the module logs while it lives, for tests that check log lines.
#pragma once

#include "framework/Log/QuenLogger.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace QuenTest {

class LogCapture {
public:
    LogCapture() {
        _token = QuenFramework::Log::QuenLogger::SubscribeLines([this](QuenFramework::Log::LogLevel level, const std::string& message) {
            std::lock_guard lock(_mutex);
            _lines.push_back({level, message});
        });
    }
    ~LogCapture() { QuenFramework::Log::QuenLogger::UnsubscribeLines(_token); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        QuenFramework::Log::LogLevel level;
        std::string message;
    };

    [[nodiscard]] std::vector<Line> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& line : Lines()) out.push_back(line.message);
        return out;
    }
    [[nodiscard]] bool Contains(const std::string& message) const {
        const auto messages = Messages();
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    TesselEngine::EventToken _token;
};

} // namespace QuenTest
