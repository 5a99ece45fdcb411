// Growable byte array with a read index and a write index: the working buffer of the packet
// codec, the socket receive path and the frame writers.
//
//   ByteBuffer frame(512);
//   frame.SetWriteIndex(2);                    // room for the length field
//   frame.Write(bytes, 0, count);
//   socket.Send(frame.Array().first(frame.WriteIndex()));
//
// The last byte of the array is never written, so 0 <= ReadIndex <= WriteIndex <= Capacity - 1
// always holds and a buffer of capacity N holds at most N - 1 bytes. Growth first moves the
// unread bytes to the front; only when that is not enough does it allocate, and then the needed
// size plus twice the old capacity, so appends reallocate rarely. Misuse raises and leaves the
// buffer unchanged. Not thread-safe: a buffer belongs to one loop or one call at a time.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

namespace QuenFramework::Core {

class ByteBuffer final {
public:
    // A size of 0 gives capacity 1, the smallest buffer that keeps its spare byte.
    // A negative size raises ArgumentOutOfRangeException("initialSize").
    explicit ByteBuffer(int initialSize);

    ByteBuffer(ByteBuffer&&) noexcept = default;
    ByteBuffer& operator=(ByteBuffer&&) noexcept = default;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // The whole underlying array, Capacity() bytes; valid until the next growth.
    [[nodiscard]] std::span<uint8_t> Array() { return _buffer; }
    [[nodiscard]] std::span<const uint8_t> Array() const { return _buffer; }

    [[nodiscard]] int Capacity() const { return _capacity; }
    [[nodiscard]] int ReadIndex() const { return _readIndex; }
    [[nodiscard]] int WriteIndex() const { return _writeIndex; }
    // Accepted when 0 <= value <= WriteIndex().
    void SetReadIndex(int value);
    // Accepted when ReadIndex() <= value < Capacity().
    void SetWriteIndex(int value);

    [[nodiscard]] int Length() const { return _writeIndex - _readIndex; }
    [[nodiscard]] int WritableBytes() const { return _capacity - _writeIndex - 1; }
    [[nodiscard]] bool IsReadable() const { return _readIndex < _writeIndex; }

    void Reset();
    // Skipping everything readable empties the buffer and rewinds both indexes to 0.
    void Skip(int count);
    void EnsureWritableBytes(int count);
    void Grow(int count);

    [[nodiscard]] uint8_t PeakByte() const;
    uint8_t ReadByte();
    // Copy min(count, Length()) bytes into buffer at offset; return how many.
    [[nodiscard]] int Peak(std::span<uint8_t> buffer, int offset, int count) const {
        CheckArguments(buffer, offset, count);
        const int n = count < Length() ? count : Length();
        if (n > 0) std::memcpy(buffer.data() + offset, _buffer.data() + _readIndex, static_cast<size_t>(n));
        return n;
    }
    int Read(std::span<uint8_t> buffer, int offset, int count) {
        const int n = Peak(buffer, offset, count);
        _readIndex += n;
        return n;
    }
    // Exactly count bytes, or EndOfStreamException when fewer are readable.
    [[nodiscard]] std::vector<uint8_t> PeakSpan(int count) const;
    std::vector<uint8_t> ReadSpan(int count);
    // The next count bytes as a buffer of their own (capacity count + 1).
    [[nodiscard]] ByteBuffer ReadBuffer(int count);

    void Write(uint8_t value);
    void Write(std::span<const uint8_t> buffer, int offset, int count) {
        CheckArguments(buffer, offset, count);
        if (WritableBytes() < count) Grow(count);
        if (count == 0) return;
        std::memcpy(_buffer.data() + _writeIndex, buffer.data() + offset, static_cast<size_t>(count));
        _writeIndex += count;
    }

private:
    // The checks sit on every socket read and frame write, so the common case is inline and
    // only the raising path is out of line.
    void CheckArguments(std::span<const uint8_t> buffer, int offset, int count) const {
        const uint8_t* ownBegin = _buffer.data();
        const std::less<const uint8_t*> before;
        const bool overlaps = !buffer.empty() && before(buffer.data(), ownBegin + _capacity) &&
                              before(ownBegin, buffer.data() + buffer.size());
        const bool bad = (buffer.data() == nullptr && count != 0) || overlaps || offset < 0 || count < 0 ||
                         static_cast<int64_t>(buffer.size()) - offset < count;
        if (bad) ThrowBadArguments(buffer, offset, count);
    }
    [[noreturn]] void ThrowBadArguments(std::span<const uint8_t> buffer, int offset, int count) const;
    static void CheckCount(int count);

    std::vector<uint8_t> _buffer;
    int32_t _capacity;
    int32_t _readIndex;   // next byte to read
    int32_t _writeIndex;  // next byte to write
};

} // namespace QuenFramework::Core
