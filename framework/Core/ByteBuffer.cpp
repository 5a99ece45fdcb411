/*
 * Keeps a growable byte array with a read index and a write index; the bytes between the two are
 * the readable content. Writing moves the write index and makes room through Grow, reading moves
 * the read index, and the Peak methods leave both alone. The read index never passes the write
 * index, and reads of more than is there throw before anything moves. Bytes handed out are copies,
 * so they stay valid when the array is later moved or replaced.
 */
#include "framework/Core/ByteBuffer.h"

#include "framework/Core/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace QuenFramework::Core {

ByteBuffer::ByteBuffer(int initialSize) {
    if (initialSize < 0) throw ArgumentOutOfRangeException("initialSize");
    // At least one byte, so a size of 0 still gives SetWriteIndex a valid position and Grow a
    // capacity it can double.
    _capacity = std::max(initialSize, 1);
    _buffer.resize(static_cast<size_t>(_capacity));
    _readIndex = 0;
    _writeIndex = 0;
}

void ByteBuffer::SetReadIndex(int value) {
    if (value < 0 || value > _writeIndex) throw ArgumentOutOfRangeException("ReadIndex");
    _readIndex = value;
}

// The upper bound is exclusive: with a capacity of 8 the highest index accepted is 7. The lower
// bound means the read index has to be moved back first when both are lowered.
void ByteBuffer::SetWriteIndex(int value) {
    // Below the read index the readable length would turn negative.
    if (value < _readIndex || value >= _capacity) throw ArgumentOutOfRangeException("WriteIndex");
    _writeIndex = value;
}

// Only the indexes go back; the old bytes and the capacity stay for reuse.
void ByteBuffer::Reset() {
    _readIndex = 0;
    _writeIndex = 0;
}

// Unlike the reads, this doesn't throw when asked for too much: skipping 10 of 4 readable bytes
// just empties the buffer, and both indexes return to 0.
void ByteBuffer::Skip(int count) {
    CheckCount(count);
    if (count < Length()) {
        _readIndex += count;
        return;
    }
    Reset();
}

void ByteBuffer::EnsureWritableBytes(int count) {
    CheckCount(count);
    if (WritableBytes() < count) Grow(count);
}

void ByteBuffer::Grow(int count) {
    CheckCount(count);
    const int readable = Length();
    // The bytes already read count as free space. If they suffice, the content slides to the front
    // without an allocation; memmove is needed because the two ranges can overlap.
    if (WritableBytes() + _readIndex >= count) {
        if (_readIndex > 0) std::memmove(_buffer.data(), _buffer.data() + _readIndex, static_cast<size_t>(readable));
        _readIndex = 0;
        _writeIndex = readable;
        return;
    }

    constexpr int64_t maxCapacity = std::numeric_limits<int32_t>::max();
    // Summed in 64 bits, since the int sum could wrap before the test. It throws while the old
    // array and indexes are still unchanged.
    if (int64_t{readable} + count + 1 > maxCapacity) throw OverflowException();
    // A capacity of 16 and a request for 10 give 10 + 2 * 16 = 42. Near the limit the size is
    // capped at the largest int32_t, which the test above has shown to be enough.
    const auto newCapacity = static_cast<int32_t>(std::min(int64_t{count} + 2 * int64_t{_capacity}, maxCapacity));
    std::vector<uint8_t> grown(static_cast<size_t>(newCapacity));
    std::memcpy(grown.data(), _buffer.data() + _readIndex, static_cast<size_t>(readable));
    _buffer = std::move(grown);
    _capacity = newCapacity;
    _readIndex = 0;
    _writeIndex = readable;
}

uint8_t ByteBuffer::PeakByte() const {
    if (Length() == 0) throw EndOfStreamException();
    return _buffer[static_cast<size_t>(_readIndex)];
}

uint8_t ByteBuffer::ReadByte() {
    const uint8_t value = PeakByte();
    ++_readIndex;
    return value;
}



std::vector<uint8_t> ByteBuffer::PeakSpan(int count) const {
    CheckCount(count);
    if (Length() < count) throw EndOfStreamException();
    const auto* from = _buffer.data() + _readIndex;
    return std::vector<uint8_t>(from, from + count);
}

// PeakSpan throws on a short buffer before the read index moves, so a failed read consumes
// nothing.
std::vector<uint8_t> ByteBuffer::ReadSpan(int count) {
    auto bytes = PeakSpan(count);
    _readIndex += count;
    return bytes;
}

ByteBuffer ByteBuffer::ReadBuffer(int count) {
    CheckCount(count);
    // Taking more than is readable would hand out bytes that were never written.
    if (Length() < count) throw EndOfStreamException();
    // One byte more than the content, so that its write index, count, still lies below the
    // capacity as SetWriteIndex demands.
    ByteBuffer taken(count + 1);
    if (count > 0) std::memcpy(taken._buffer.data(), _buffer.data() + _readIndex, static_cast<size_t>(count));
    taken._writeIndex = count;
    _readIndex += count;
    return taken;
}

void ByteBuffer::Write(uint8_t value) {
    if (WritableBytes() <= 0) Grow(1);
    _buffer[static_cast<size_t>(_writeIndex)] = value;
    ++_writeIndex;
}



void ByteBuffer::CheckCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeException("count");
}

// Picks the exception that fits the bad arguments and ends in a throw on every path, so it is for
// calls already found invalid.
void ByteBuffer::ThrowBadArguments(std::span<const uint8_t> buffer, int offset, int count) const {
    // An empty container may have no storage at all; asked for nothing it is just empty.
    if (buffer.data() == nullptr && count != 0) throw ArgumentNullException("buffer");
    // Any overlap with our own array, not only the same start: the copy would alias.
    const std::less<const uint8_t*> before;
    const uint8_t* ownBegin = _buffer.data();
    const uint8_t* ownEnd = ownBegin + _capacity;
    if (!buffer.empty() && before(buffer.data(), ownEnd) && before(ownBegin, buffer.data() + buffer.size())) {
        throw ArgumentException("_buffer == buffer");
    }
    if (offset < 0) throw ArgumentOutOfRangeException("offset");
    if (count < 0) throw ArgumentOutOfRangeException("count");
    throw ArgumentException("Invalid offset or count");
}

} // namespace QuenFramework::Core
