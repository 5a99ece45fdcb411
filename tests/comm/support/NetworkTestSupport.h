// Helpers of the link tests: a thread-safe record of events raised on an IO loop, a listener
// that never accepts, and hex text of frames.
#pragma once

#include "framework/Core/ByteBuffer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace NetworkTest {

using namespace std::chrono_literals;
inline constexpr auto Guard = 10s;  // only a broken link ever waits this long

// Names of events in the order the loop raised them.
class EventLog {
public:
    void Add(std::string name) {
        {
            std::lock_guard lock(_mutex);
            _events.push_back(std::move(name));
        }
        _changed.notify_all();
    }
    [[nodiscard]] std::vector<std::string> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }
    [[nodiscard]] size_t Count(const std::string& name) const {
        std::lock_guard lock(_mutex);
        return static_cast<size_t>(std::count(_events.begin(), _events.end(), name));
    }
    // True once `name` has been raised `times` times.
    [[nodiscard]] bool WaitFor(const std::string& name, size_t times = 1) const {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, Guard, [&] { return static_cast<size_t>(std::count(_events.begin(), _events.end(), name)) >= times; });
    }

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<std::string> _events;
};

// A loopback listener whose accept queue is full: connects to it stay pending, as to a host
// that has stopped answering. The fillers occupy the queue; nothing ever accepts.
class SilentListener {
public:
    SilentListener() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_fd, 0) != 0) {
            throw std::runtime_error("listen failed");
        }
        socklen_t size = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        for (int i = 0; i < 2; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(filler, F_SETFL, O_NONBLOCK);
            (void)::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            _fillers.push_back(filler);
        }
    }
    ~SilentListener() {
        for (const int filler : _fillers) ::close(filler);
        ::close(_fd);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    [[nodiscard]] int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
    std::vector<int> _fillers;
};

// A port on which nothing listens: the kernel's pick, kept bound but never listening while the
// test runs, so connects to it are refused and no other socket can take it meanwhile.
class RefusingPort {
public:
    RefusingPort() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind failed");
        socklen_t size = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    [[nodiscard]] int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

inline std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

inline std::vector<uint8_t> Readable(const QuenFramework::Core::ByteBuffer& buffer) {
    const auto bytes = buffer.Array();
    return {bytes.begin() + buffer.ReadIndex(), bytes.begin() + buffer.WriteIndex()};
}

inline QuenFramework::Core::ByteBuffer BufferOf(const std::vector<uint8_t>& bytes) {
    QuenFramework::Core::ByteBuffer buffer(static_cast<int>(bytes.size()) + 1);
    buffer.Write(bytes, 0, static_cast<int>(bytes.size()));
    return buffer;
}

} // namespace NetworkTest
