// Option parsing and the signal wait of the peers' programs.
#include "tools/peer_common/PeerCli.h"

#include <asio.hpp>

#include <cstdlib>
#include <mutex>

namespace QuenTools::Peer {

bool ParseCliOptions(int argc, char** argv, std::string_view fileOption, CliOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == fileOption) {
            options.FilePath = value;
            continue;
        }
        if (arg != "--port") return false;
        char* end = nullptr;
        const unsigned long port = std::strtoul(value.c_str(), &end, 10);
        if (end == value.c_str() || *end != '\0' || port > 65535) return false;
        options.Port = static_cast<std::uint16_t>(port);
    }
    return true;
}

class Console::Impl final {
public:
    Impl() : _work(asio::make_work_guard(_waiter)), _signals(_waiter, SIGINT, SIGTERM) {
        _signals.async_wait([this](const std::error_code&, int) { _waiter.stop(); });
    }

    asio::io_context _waiter;
    asio::executor_work_guard<asio::io_context::executor_type> _work;
    asio::signal_set _signals;
    std::mutex _outputMutex;
};

Console::Console() : _impl(std::make_unique<Impl>()) {}
Console::~Console() = default;

void Console::Print(const std::string& line) {
    std::lock_guard lock(_impl->_outputMutex);
    std::cout << line << std::endl;
}

void Console::Finish() {
    asio::post(_impl->_waiter, [this] { _impl->_waiter.stop(); });
}

void Console::Wait() { _impl->_waiter.run(); }

} // namespace QuenTools::Peer
