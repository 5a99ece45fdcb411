#include "framework/Log/MemoryLogBuffer.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework::Log {

MemoryLogBuffer::MemoryLogBuffer(int bufferSize) {
    if (bufferSize < 5) throw ArgumentException("bufferSize invalid");
    _stream.assign(static_cast<size_t>(bufferSize), 0);
    _position = BufferHeaderLengthBytes;
}

int32_t MemoryLogBuffer::ContentLength() const {
    if (_stream.size() < BufferHeaderLengthBytes) return 0;
    return ReadLength(_stream);
}

void MemoryLogBuffer::SetContentLength(int32_t value) {
    if (_stream.size() < BufferHeaderLengthBytes) return;
    WriteLength(_stream, value);
}

void MemoryLogBuffer::Close() {
    _stream.clear();
    _stream.shrink_to_fit();
}

} // namespace QuenFramework::Log
