// Collects what the module logs while it lives, for tests that check log lines.
#pragma once

#include "framework/Log/QuenLogger.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace QuenTest {

class LogCapture {
public:
    // A line another thread was logging as the capture went may still reach the listener after
    // it unsubscribed: the listener holds the captured lines itself, so it never writes into a
    // capture that is gone.
    LogCapture() : _state(std::make_shared<State>()) {
        _token = QuenFramework::Log::QuenLogger::SubscribeLines([state = _state](QuenFramework::Log::LogLevel level, const std::string& message) {
            std::lock_guard lock(state->mutex);
            state->lines.push_back({level, message});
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
        std::lock_guard lock(_state->mutex);
        return _state->lines;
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
        std::lock_guard lock(_state->mutex);
        _state->lines.clear();
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<State> _state;
    TesselEngine::EventToken _token;
};

} // namespace QuenTest
