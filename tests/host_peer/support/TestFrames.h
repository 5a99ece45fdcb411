// Helpers of the host-peer tests that decode what the peer wrote, independently of the peer.
#pragma once

#include "tools/host_peer/Wire.h"

#include <zlib.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace HostPeerTest {

using namespace std::chrono_literals;
using QuenTools::Host::Bytes;

inline constexpr auto Guard = 10s;  // a generous bound on waits, never a timing check

inline Bytes Concat(const std::string& hex, const std::string& text) {
    Bytes bytes = QuenTools::Host::FromHex(hex);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// A module frame: the length counts the packet bytes after it.
inline Bytes ModuleBridgeData(int bridgeType, const std::string& text) {
    const std::size_t length = 8 + text.size();
    Bytes frame;
    frame.reserve(2 + length);
    for (const std::size_t byte : {length & 0xFF, length >> 8, std::size_t{0x03}, static_cast<std::size_t>(bridgeType & 0xFF), std::size_t{0},
                                   std::size_t{0}, std::size_t{0}, std::size_t{0x00}, text.size() & 0xFF, text.size() >> 8})
        frame.push_back(static_cast<std::uint8_t>(byte));
    for (const char c : text) frame.push_back(static_cast<std::uint8_t>(c));
    return frame;
}

inline std::string Inflate(const Bytes& gzip) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) throw std::runtime_error("inflateInit2");
    std::string out(1 << 20, '\0');
    stream.next_in = const_cast<Bytef*>(gzip.data());
    stream.avail_in = static_cast<uInt>(gzip.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int code = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    if (code != Z_STREAM_END) throw std::runtime_error("not a whole gzip stream");
    return out;
}

// The text of a host BridgeData frame (offset 7: flag, 8: count, 10: bytes), unpacked.
inline std::string HostFrameText(const Bytes& frame) {
    if (frame.size() < 10 || frame[2] != 0x03) throw std::runtime_error("not a BridgeData frame");
    const Bytes body(frame.begin() + 10, frame.end());
    if (body.size() != static_cast<std::size_t>(frame[8] | (frame[9] << 8))) throw std::runtime_error("text count mismatch");
    if (frame[7] == 1) return Inflate(body);
    return std::string(body.begin(), body.end());
}

} // namespace HostPeerTest
