// The fixed-size buffer that log lines wait in until the IO thread writes them out.
// Layout (also the format of "__buffer.mmap"): a signed 32-bit little-endian content length L
// at offset 0, then L bytes of UTF-8 lines each ending in a line feed, then free room.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace QuenFramework::Log {

class LogBuffer {
public:
    static constexpr int BufferHeaderLengthBytes = 4;

    LogBuffer() = default;
    virtual ~LogBuffer() = default;
    LogBuffer(const LogBuffer&) = delete;
    LogBuffer& operator=(const LogBuffer&) = delete;

    [[nodiscard]] virtual int32_t ContentLength() const = 0;
    virtual void SetContentLength(int32_t value) = 0;
    // The whole buffer, header included; empty once closed.
    [[nodiscard]] virtual std::span<uint8_t> Stream() = 0;
    virtual void Close() = 0;
    virtual void Dispose() {
        Close();
        Dispose(true);
    }

    // Appends at the write position and counts the bytes into the content length. Throws
    // std::length_error when they do not fit (callers check the free room first).
    void Write(std::span<const uint8_t> bytes);
    // Takes the content out and empties the buffer.
    [[nodiscard]] std::vector<uint8_t> Flush();
    void Reset();
    // The content where it lies; empty when the header holds a length the buffer cannot.
    [[nodiscard]] std::span<const uint8_t> Content();
    // Makes bytes the whole content (they may lie inside the buffer, as its own tail does).
    // Throws std::length_error when they do not fit.
    void Assign(std::span<const uint8_t> bytes);

protected:
    virtual void Dispose(bool /*disposing*/) {}

    // Reads or writes the 32-bit little-endian header of bytes (at least 4 long).
    [[nodiscard]] static int32_t ReadLength(std::span<const uint8_t> bytes);
    static void WriteLength(std::span<uint8_t> bytes, int32_t value);

    size_t _position = BufferHeaderLengthBytes;  // where the next line goes
};

} // namespace QuenFramework::Log
