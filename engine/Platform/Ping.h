// One ICMP echo to an IPv4 address, without blocking the frame: started at construction,
// checked whenever isDone() is asked. time() is the round trip in milliseconds once done, or -1
// when the address is not a plain IPv4 literal, the echo could not be sent (no permission to
// open an ICMP socket) or no answer came within the time-out of real time.
//
//   auto ping = std::make_unique<Ping>("127.0.0.1");
//   if (ping->isDone()) shown = ping->time();
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace TesselEngine {

class Ping final {
public:
    static constexpr std::chrono::milliseconds TimeOut{2000};

    explicit Ping(std::string address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    [[nodiscard]] const std::string& ip() const { return _address; }
    [[nodiscard]] bool isDone();
    [[nodiscard]] int time() const { return _time; }

private:
    void Finish(int time);

    std::string _address;
    int _socket = -1;
    bool _raw = false;        // a raw socket answers with the IP header in front
    uint16_t _id = 0;
    uint16_t _sequence = 1;
    std::chrono::steady_clock::time_point _sent;
    bool _done = false;
    int _time = -1;
};

} // namespace TesselEngine
