#include "framework/Log/LogBuffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace QuenFramework::Log {

void LogBuffer::Write(std::span<const uint8_t> bytes) {
    auto stream = Stream();
    if (_position > stream.size() || bytes.size() > stream.size() - _position) throw std::length_error("log buffer full");
    std::copy(bytes.begin(), bytes.end(), stream.begin() + static_cast<std::ptrdiff_t>(_position));
    _position += bytes.size();
    SetContentLength(ContentLength() + static_cast<int32_t>(bytes.size()));
}

std::vector<uint8_t> LogBuffer::Flush() {
    const auto content = Content();
    std::vector<uint8_t> taken(content.begin(), content.end());
    Reset();
    return taken;
}

std::span<const uint8_t> LogBuffer::Content() {
    auto stream = Stream();
    const int32_t length = ContentLength();
    // A length that the header cannot hold means the bytes were changed behind our back:
    // nothing in them can be trusted, so nothing is read.
    if (length <= 0 || stream.size() < BufferHeaderLengthBytes || static_cast<size_t>(length) > stream.size() - BufferHeaderLengthBytes) return {};
    return stream.subspan(BufferHeaderLengthBytes, static_cast<size_t>(length));
}

void LogBuffer::Assign(std::span<const uint8_t> bytes) {
    auto stream = Stream();
    if (stream.size() < BufferHeaderLengthBytes || bytes.size() > stream.size() - BufferHeaderLengthBytes) throw std::length_error("log buffer full");
    if (!bytes.empty()) std::memmove(stream.data() + BufferHeaderLengthBytes, bytes.data(), bytes.size());
    _position = BufferHeaderLengthBytes + bytes.size();
    SetContentLength(static_cast<int32_t>(bytes.size()));
}

void LogBuffer::Reset() {
    _position = BufferHeaderLengthBytes;
    if (Stream().size() < BufferHeaderLengthBytes) return;
    SetContentLength(0);
}

int32_t LogBuffer::ReadLength(std::span<const uint8_t> bytes) {
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(value);
}

void LogBuffer::WriteLength(std::span<uint8_t> bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
}

} // namespace QuenFramework::Log
