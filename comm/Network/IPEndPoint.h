// An IPv4 address and port, as the TCP links report the far end they tried or reached.
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework::Network {

struct IPEndPoint {
    std::string Address;  // dotted IPv4 text, e.g. "127.0.0.1"
    int Port = 0;

    [[nodiscard]] std::string ToString() const { return Address + ":" + std::to_string(Port); }
    friend bool operator==(const IPEndPoint&, const IPEndPoint&) = default;
};

} // namespace QuenFramework::Network
