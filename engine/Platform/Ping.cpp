/*
 * Sends one ICMP echo request from the constructor and looks for its reply whenever isDone() is
 * called, on a non-blocking socket. Reply, failure and time-out alike end in Finish, which records
 * the time and closes the socket. The time-out is noticed only inside isDone(), so a caller has to
 * keep polling.
 */
#include "engine/Platform/Ping.h"

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TesselEngine {

namespace {

std::atomic<uint16_t> nextId{0x5154};

// The Internet checksum: adds big-endian 16-bit words, folds the carries back into the low half
// and inverts the result. The bytes 08 00 00 01 sum to 0x0801 and give 0xF7FE.
uint16_t Checksum(const uint8_t* data, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2) sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    if (length % 2 == 1) sum += static_cast<uint32_t>(data[length - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

} // namespace

Ping::Ping(std::string address) : _address(std::move(address)), _id(nextId.fetch_add(1)) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (::inet_pton(AF_INET, _address.c_str(), &target.sin_addr) != 1) {
        Finish(-1);
        return;
    }
    // The datagram kind is tried first because a raw socket needs higher privileges on Linux.
    _socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (_socket < 0) {
        _socket = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        _raw = _socket >= 0;
    }
    if (_socket < 0) {
        Finish(-1);
        return;
    }
    uint8_t packet[16] = {};
    packet[0] = ICMP_ECHO;
    packet[4] = static_cast<uint8_t>(_id >> 8);
    packet[5] = static_cast<uint8_t>(_id);
    packet[6] = static_cast<uint8_t>(_sequence >> 8);
    packet[7] = static_cast<uint8_t>(_sequence);
    std::memcpy(packet + 8, "quenping", 8);
    // The checksum field must still be zero while the sum is taken, so its two bytes are filled in
    // afterwards.
    const uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<uint8_t>(sum >> 8);
    packet[3] = static_cast<uint8_t>(sum);
    _sent = std::chrono::steady_clock::now();
    if (::sendto(_socket, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&target), sizeof target) < 0) Finish(-1);
}

Ping::~Ping() {
    if (_socket >= 0) ::close(_socket);
}

void Ping::Finish(int time) {
    _done = true;
    _time = time;
    if (_socket >= 0) ::close(_socket);
    // Keeps the destructor from closing the same descriptor number again.
    _socket = -1;
}

bool Ping::isDone() {
    if (_done) return true;
    uint8_t buffer[1024];
    while (true) {
        const ssize_t got = ::recv(_socket, buffer, sizeof buffer, 0);
        // Nothing waiting and a receive error are treated alike: the time-out below decides.
        if (got < 0) break;
        size_t at = 0;
        if (_raw) {
            if (got < static_cast<ssize_t>(sizeof(iphdr))) continue;
            // The low four bits hold the IP header length in 32-bit words: 0x45 gives 5 * 4 = 20
            // bytes.
            at = static_cast<size_t>((buffer[0] & 0x0F) * 4);
        }
        if (static_cast<size_t>(got) < at + 8 || buffer[at] != ICMP_ECHOREPLY) continue;
        // A datagram socket's kernel rewrites the id to its own; a raw one sees every reply.
        const auto sequence = static_cast<uint16_t>(buffer[at + 6] << 8 | buffer[at + 7]);
        const auto id = static_cast<uint16_t>(buffer[at + 4] << 8 | buffer[at + 5]);
        if (sequence != _sequence || (_raw && id != _id)) continue;
        const auto elapsed = std::chrono::steady_clock::now() - _sent;
        Finish(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
        return true;
    }
    if (std::chrono::steady_clock::now() - _sent > TimeOut) Finish(-1);
    return _done;
}

} // namespace TesselEngine
