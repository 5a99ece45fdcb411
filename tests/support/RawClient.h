// A blocking POSIX socket playing the module's end of a test peer's link.
// Reads give up after a generous guard time so that a broken peer fails a test, never hangs it.
#pragma once

#include "tools/peer_common/Bytes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace QuenTest {

// Open to extension: a peer's tests may add readers of their own link's frames.
class RawClient {
public:
    using Bytes = QuenTools::Peer::Bytes;

    explicit RawClient(std::uint16_t port) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_fd < 0) throw std::runtime_error("socket failed");
        timeval guard{10, 0};
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        int one = 1;
        ::setsockopt(_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(_fd);
            throw std::runtime_error("connect failed");
        }
    }
    ~RawClient() { Close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void Send(const Bytes& bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const auto n = ::send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) throw std::runtime_error("send failed");
            sent += static_cast<std::size_t>(n);
        }
    }
    void Send(const std::string& hex) const { Send(QuenTools::Peer::FromHex(hex)); }

    // Exactly `count` bytes; throws on end of stream or when the guard time runs out.
    [[nodiscard]] Bytes Read(std::size_t count) const {
        Bytes bytes(count);
        std::size_t got = 0;
        while (got < count) {
            const auto n = ::recv(_fd, bytes.data() + got, count - got, 0);
            if (n == 0) throw std::runtime_error("end of stream after " + std::to_string(got) + " bytes");
            if (n < 0) throw std::runtime_error("read timed out after " + std::to_string(got) + " bytes");
            got += static_cast<std::size_t>(n);
        }
        return bytes;
    }

    // One frame: the length counts the whole frame, its own 2 bytes included.
    [[nodiscard]] Bytes ReadFrame() const {
        Bytes frame = Read(2);
        const std::size_t length = frame[0] | (frame[1] << 8);
        if (length < 2) throw std::runtime_error("frame length below 2");
        const Bytes rest = Read(length - 2);
        frame.insert(frame.end(), rest.begin(), rest.end());
        return frame;
    }
    [[nodiscard]] std::string ReadFrameHex() const { return QuenTools::Peer::ToHex(ReadFrame()); }

    // Everything until the peer closes.
    [[nodiscard]] Bytes ReadToEnd() const {
        Bytes bytes;
        std::uint8_t chunk[4096];
        for (;;) {
            const auto n = ::recv(_fd, chunk, sizeof chunk, 0);
            if (n == 0) return bytes;
            if (n < 0) throw std::runtime_error("read timed out before the close, " + std::to_string(bytes.size()) + " bytes read");
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
    }

    void Close() {
        if (_fd < 0) return;
        ::close(_fd);
        _fd = -1;
    }

private:
    int _fd = -1;
};

} // namespace QuenTest
