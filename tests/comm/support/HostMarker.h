// The marker the host sends behind its envelopes, to know on the main thread that they have been
// handled. The link keeps order and the codec thread decodes one envelope at a time, so when it
// reaches the marker every earlier envelope has queued its handler call; the call the marker
// queues from the codec thread right then runs after them.
#pragma once

#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace QuenTest {

class HostMarker final {
public:
    // A bridge type the module has no envelope of: the module logs the text it received, says
    // the type is unknown and calls no handler, so the marker changes nothing a test looks at.
    static constexpr std::int32_t BridgeType = 99;

    HostMarker() {
        _token = QuenFramework::Log::QuenLogger::SubscribeLines([handled = _handled](QuenFramework::Log::LogLevel, const std::string& line) {
            const auto number = Number(line);
            if (!number) return;
            QuenFramework::MainThreadDispatcher::Run([handled, n = *number] { handled->store(n); });
        });
    }
    ~HostMarker() { QuenFramework::Log::QuenLogger::UnsubscribeLines(_token); }
    HostMarker(const HostMarker&) = delete;
    HostMarker& operator=(const HostMarker&) = delete;

    // The text of the next marker to send.
    [[nodiscard]] std::string Next() { return std::string(Prefix) + std::to_string(++_sent) + "."; }
    // True once the last marker handed out has come through on the main thread.
    [[nodiscard]] bool LastHandled() const { return _handled->load() >= _sent; }

private:
    static constexpr std::string_view Prefix = "host marker ";

    // The number of a marker in the line the codec thread logs on receiving it.
    static std::optional<int> Number(std::string_view line) {
        static const std::string received = "OnBridgeDataReceived, type=" + std::to_string(BridgeType) + ", data=" + std::string(Prefix);
        if (line.substr(0, received.size()) != received || line.back() != '.') return std::nullopt;
        const auto digits = line.substr(received.size(), line.size() - received.size() - 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        return std::stoi(std::string(digits));
    }

    std::shared_ptr<std::atomic<int>> _handled = std::make_shared<std::atomic<int>>(0);
    int _sent = 0;
    TesselEngine::EventToken _token;
};

} // namespace QuenTest
