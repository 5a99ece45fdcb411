// The growable read/write byte buffer under the codec and the sockets.
#include "framework/Core/ByteBuffer.h"

#include "framework/Core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

using QuenFramework::ArgumentException;
using QuenFramework::ArgumentNullException;
using QuenFramework::ArgumentOutOfRangeException;
using QuenFramework::EndOfStreamException;
using QuenFramework::OverflowException;
using QuenFramework::Core::ByteBuffer;

namespace {

// The numbers compared after each step. Readable bytes run from read up to, but not including,
// write, and the tests expect 0 <= read <= write <= capacity - 1 to hold at all times.
struct Indexes {
    int capacity;
    int read;
    int write;
    bool operator==(const Indexes&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the same
// namespace as Indexes. Without it a failed comparison would print raw bytes instead of the three
// values.
std::ostream& operator<<(std::ostream& out, const Indexes& i) {
    return out << "{capacity " << i.capacity << ", read " << i.read << ", write " << i.write << "}";
}

Indexes IndexesOf(const ByteBuffer& buffer) { return {buffer.Capacity(), buffer.ReadIndex(), buffer.WriteIndex()}; }

// Values count up from first and wrap to 0 after 255, so Bytes(6, 4) gives 4 to 9. The count must
// not be negative, since the cast to size_t would turn it into a huge size.
std::vector<uint8_t> Bytes(int count, int first = 0) {
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    std::iota(bytes.begin(), bytes.end(), static_cast<uint8_t>(first));
    return bytes;
}

// A buffer of the capacity whose array holds 0, 1, 2... and whose indexes are read and write.
ByteBuffer Filled(int capacity, int read, int write) {
    ByteBuffer buffer(capacity);
    auto array = buffer.Array();
    // Each byte holds its own position modulo 256, so in the smaller buffers an expected value can
    // be read straight off the index. At capacity 512 the pattern runs through twice.
    std::iota(array.begin(), array.end(), static_cast<uint8_t>(0));
    // The write index has to move first: a new buffer has both indexes at 0, and SetReadIndex
    // refuses any value past the write index.
    buffer.SetWriteIndex(write);
    buffer.SetReadIndex(read);
    return buffer;
}

// Copies the bytes out, so a result taken before a call can still be compared after the buffer has
// moved or replaced its array. The braces pick the vector's iterator-range constructor, as
// iterators do not convert to uint8_t.
std::vector<uint8_t> Readable(const ByteBuffer& buffer) {
    auto array = buffer.Array();
    return {array.begin() + buffer.ReadIndex(), array.begin() + buffer.WriteIndex()};
}

// The kinds of failure the tests tell apart. ExpectFault maps each one to an exception type.
enum class Fault { Null, OutOfRange, Invalid, EndOfStream, Overflow };

// Expects call to fail with fault; text is the parameter named (Null, OutOfRange) or the message (Invalid).
void ExpectFault(const std::function<void()>& call, Fault fault, const std::string& text = {}) {
    // Handlers are tried from top to bottom, so the two specific argument types stand ahead of
    // ArgumentException, which would otherwise take them too if it is their base. An exception of
    // a type not listed leaves this function and fails the test in GoogleTest.
    try {
        call();
        // Reached only when call returned normally. Without this line a missing check in the
        // buffer would pass unnoticed.
        ADD_FAILURE() << "no error raised";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(fault, Fault::Null) << e.what();
        EXPECT_EQ(e.ParamName(), text);
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(fault, Fault::OutOfRange) << e.what();
        EXPECT_EQ(e.ParamName(), text);
    } catch (const ArgumentException& e) {
        EXPECT_EQ(fault, Fault::Invalid) << e.what();
        EXPECT_EQ(e.Message(), text);
    } catch (const EndOfStreamException& e) {
        // End of stream and overflow are told apart by type alone; text is ignored for both.
        EXPECT_EQ(fault, Fault::EndOfStream) << e.what();
    } catch (const OverflowException& e) {
        EXPECT_EQ(fault, Fault::Overflow) << e.what();
    }
}

} // namespace

TEST(ByteBuffer, StartsEmptyWithOneByteSpare) {
    // Writable bytes are capacity - write index - 1, because one byte always stays unused: a new
    // buffer of 8 takes 7 bytes, and one of 1 takes none before it has to grow.
    struct Case { int initialSize; int capacity; int writable; };
    const Case cases[] = {{8, 8, 7}, {1, 1, 0}, {0, 1, 0}};  // 0 would leave no spare byte at all
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initialSize);
        ByteBuffer buffer(c.initialSize);
        EXPECT_EQ(IndexesOf(buffer), (Indexes{c.capacity, 0, 0}));
        EXPECT_EQ(static_cast<int>(buffer.Array().size()), c.capacity);
        EXPECT_EQ(buffer.Length(), 0);
        EXPECT_EQ(buffer.WritableBytes(), c.writable);
        EXPECT_FALSE(buffer.IsReadable());
    }
    ExpectFault([] { ByteBuffer buffer(-1); }, Fault::OutOfRange, "initialSize");
}

TEST(ByteBuffer, ByteWritesGrowOnlyWhenTheSpareByteWouldBeUsed) {
    ByteBuffer buffer(8);
    for (int i = 0; i < 7; ++i) buffer.Write(static_cast<uint8_t>(i));
    EXPECT_EQ(IndexesOf(buffer), (Indexes{8, 0, 7}));
    // The eighth byte finds 0 writable bytes left. Nothing has been read, so moving the data gains
    // no room, and the new capacity is the count plus twice the old one: 1 + 2 * 8 = 17.
    buffer.Write(7);
    EXPECT_EQ(IndexesOf(buffer), (Indexes{17, 0, 8}));
    EXPECT_EQ(Readable(buffer), Bytes(8));

    // A requested size of 0 becomes capacity 1, which is all spare byte, so even the first write
    // grows: 1 + 2 * 1 = 3.
    ByteBuffer smallest(0);
    smallest.Write(42);
    EXPECT_EQ(IndexesOf(smallest), (Indexes{3, 0, 1}));
    EXPECT_EQ(smallest.ReadByte(), 42);
}

TEST(ByteBuffer, GrowCompactsBeforeItAllocates) {
    // Grow first adds the writable bytes to those already read. If the sum covers count, the
    // readable bytes move to the front and the capacity stays. With capacity 16, read 4 and write
    // 15 that is 0 + 4, enough for 4 but not for 5, which allocates 5 + 2 * 16 = 37. Either way
    // the read index ends at 0 and the write index at the number of readable bytes.
    struct Case { const char* name; int capacity, read, write, count; Indexes want; };
    const Case cases[] = {
        {"compacts: 1 spare + 100 read >= 10", 512, 100, 510, 10, {512, 0, 410}},
        {"allocates count + twice the capacity", 512, 0, 510, 10, {1034, 0, 510}},
        {"compacts when it just fits", 16, 4, 15, 4, {16, 0, 11}},
        {"allocates when one byte short", 16, 4, 15, 5, {37, 0, 11}},
        {"an empty buffer rewinds", 16, 9, 9, 3, {16, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto buffer = Filled(c.capacity, c.read, c.write);
        const auto before = Readable(buffer);
        buffer.Grow(c.count);
        EXPECT_EQ(IndexesOf(buffer), c.want);
        EXPECT_EQ(Readable(buffer), before);
        // The room is promised on both paths. In the case that just fits it is exact: 16 - 11 - 1
        // = 4.
        EXPECT_GE(buffer.WritableBytes(), c.count);
    }
}

TEST(ByteBuffer, EnsureWritableBytesGrowsOnlyWhenShort) {
    auto roomy = Filled(16, 4, 10);
    const auto* array = roomy.Array().data();
    // Exactly the 5 writable bytes (16 - 10 - 1) are asked for, so nothing may move. The unchanged
    // data pointer shows that the array was not replaced either, which matters to whoever still
    // holds a span from Array().
    roomy.EnsureWritableBytes(5);
    EXPECT_EQ(IndexesOf(roomy), (Indexes{16, 4, 10}));
    EXPECT_EQ(roomy.Array().data(), array);

    auto tight = Filled(16, 4, 10);
    // One more than the 5 writable bytes. Together with the 4 bytes already read there is room for
    // 9, so the data moves to the front and the capacity stays 16.
    tight.EnsureWritableBytes(6);
    EXPECT_EQ(IndexesOf(tight), (Indexes{16, 0, 6}));
    EXPECT_EQ(Readable(tight), Bytes(6, 4));
}

TEST(ByteBuffer, RangeWritesGrowForTheWholeRange) {
    // The capacities assume 5 bytes already written to a buffer of 8, which leaves 2 writable.
    // Growth happens once for the whole range; growing byte by byte would end at other capacities.
    struct Case { const char* name; int count; Indexes want; };
    const Case cases[] = {
        {"fits the writable bytes", 2, {8, 0, 7}},
        {"short copy grows", 5, {21, 0, 10}},          // 2 writable < 5: 5 + 16
        {"block copy grows", 40, {56, 0, 45}},         // 40 + 16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer buffer(8);
        const auto head = Bytes(5);
        buffer.Write(head, 0, 5);
        // The 3 leading bytes, 100 to 102, lie before the offset and must not reach the buffer.
        // The first byte appended is 103.
        const auto tail = Bytes(c.count + 3, 100);
        buffer.Write(tail, 3, c.count);
        EXPECT_EQ(IndexesOf(buffer), c.want);
        auto want = head;
        want.insert(want.end(), tail.begin() + 3, tail.end());
        EXPECT_EQ(Readable(buffer), want);
    }
}

TEST(ByteBuffer, GrowthBeyondTheLargestArrayFails) {
    ByteBuffer buffer(8);
    buffer.Write(1);
    const auto before = IndexesOf(buffer);
    // The new capacity would be the count plus 2 * 8, which no longer fits an int for either
    // request. The failure has to come before any index changes, as the last check confirms.
    ExpectFault([&] { buffer.EnsureWritableBytes(std::numeric_limits<int>::max()); }, Fault::Overflow);
    ExpectFault([&] { buffer.Grow(std::numeric_limits<int>::max() - 1); }, Fault::Overflow);
    EXPECT_EQ(IndexesOf(buffer), before);
}

TEST(ByteBuffer, IndexSettersKeepTheInvariant) {
    // Each case starts from read 5 and write 9 in 16 bytes. Read may go from 0 to the write index,
    // and write from the read index to capacity - 1, which keeps the spare byte. A refused value
    // leaves both indexes alone; param counts only for those cases.
    struct Case { const char* name; std::function<void(ByteBuffer&)> set; bool accepted; const char* param; Indexes want; };
    const Case cases[] = {
        {"read index at the write index", [](auto& b) { b.SetReadIndex(9); }, true, "", {16, 9, 9}},
        {"read index 0", [](auto& b) { b.SetReadIndex(0); }, true, "", {16, 0, 9}},
        {"read index past the write index", [](auto& b) { b.SetReadIndex(10); }, false, "ReadIndex", {16, 5, 9}},
        {"negative read index", [](auto& b) { b.SetReadIndex(-1); }, false, "ReadIndex", {16, 5, 9}},
        {"write index at capacity - 1", [](auto& b) { b.SetWriteIndex(15); }, true, "", {16, 5, 15}},
        {"write index at the read index", [](auto& b) { b.SetWriteIndex(5); }, true, "", {16, 5, 5}},
        {"write index at capacity", [](auto& b) { b.SetWriteIndex(16); }, false, "WriteIndex", {16, 5, 9}},
        {"write index below the read index", [](auto& b) { b.SetWriteIndex(4); }, false, "WriteIndex", {16, 5, 9}},
        {"negative write index", [](auto& b) { b.SetWriteIndex(-1); }, false, "WriteIndex", {16, 5, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto buffer = Filled(16, 5, 9);
        if (c.accepted) {
            c.set(buffer);
        } else {
            ExpectFault([&] { c.set(buffer); }, Fault::OutOfRange, c.param);
        }
        EXPECT_EQ(IndexesOf(buffer), c.want);
    }
}

TEST(ByteBuffer, SkipAdvancesOrEmptiesAndRewinds) {
    // Four bytes are readable. Skipping 3 moves the read index to 8, while skipping 4 or more
    // empties the buffer and sets both indexes to 0, so a count beyond the data is no error.
    struct Case { int count; Indexes want; };
    const Case cases[] = {{0, {16, 5, 9}}, {3, {16, 8, 9}}, {4, {16, 0, 0}}, {10, {16, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto buffer = Filled(16, 5, 9);
        buffer.Skip(c.count);
        EXPECT_EQ(IndexesOf(buffer), c.want);
    }
    auto buffer = Filled(16, 5, 9);
    ExpectFault([&] { buffer.Skip(-1); }, Fault::OutOfRange, "count");
    EXPECT_EQ(IndexesOf(buffer), (Indexes{16, 5, 9}));

    // Drops the 4 bytes still unread and rewinds both indexes; the capacity is kept.
    buffer.Reset();
    EXPECT_EQ(IndexesOf(buffer), (Indexes{16, 0, 0}));
}

TEST(ByteBuffer, ReadsTakeFromTheReadIndex) {
    auto buffer = Filled(16, 4, 9);
    // Values equal positions here, so each result names the index it came from. The Peak calls
    // leave the read index at 4.
    EXPECT_EQ(buffer.PeakByte(), 4);
    EXPECT_EQ(buffer.PeakSpan(2), (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(IndexesOf(buffer), (Indexes{16, 4, 9}));

    EXPECT_EQ(buffer.ReadByte(), 4);
    EXPECT_EQ(buffer.ReadSpan(2), (std::vector<uint8_t>{5, 6}));
    EXPECT_EQ(buffer.PeakSpan(0), std::vector<uint8_t>{});

    // The new buffer gets capacity 2 + 1, room for the bytes plus the spare one, and its own
    // indexes starting at 0.
    auto frame = buffer.ReadBuffer(2);
    EXPECT_EQ(IndexesOf(frame), (Indexes{3, 0, 2}));
    EXPECT_EQ(Readable(frame), (std::vector<uint8_t>{7, 8}));
    // Reading everything byte-wise leaves the indexes where they are; only Skip rewinds.
    EXPECT_EQ(IndexesOf(buffer), (Indexes{16, 9, 9}));
    EXPECT_FALSE(buffer.IsReadable());
}

TEST(ByteBuffer, ReadsPastTheReadableBytesFailAndChangeNothing) {
    // Both indexes stand at 6, so nothing is readable although the array holds data on either
    // side. A negative count is reported as out of range, not as end of stream. The largest int
    // must fail as end of stream too: the readable bytes are checked before a capacity of count +
    // 1 is worked out, which would overflow.
    struct Case { const char* name; std::function<void(ByteBuffer&)> read; Fault fault; const char* param; };
    const Case cases[] = {
        {"PeakByte on empty", [](auto& b) { (void)b.PeakByte(); }, Fault::EndOfStream, ""},
        {"ReadByte on empty", [](auto& b) { (void)b.ReadByte(); }, Fault::EndOfStream, ""},
        {"PeakSpan past the end", [](auto& b) { (void)b.PeakSpan(1); }, Fault::EndOfStream, ""},
        {"ReadSpan past the end", [](auto& b) { (void)b.ReadSpan(1); }, Fault::EndOfStream, ""},
        {"ReadBuffer past the end", [](auto& b) { (void)b.ReadBuffer(1); }, Fault::EndOfStream, ""},
        {"PeakSpan negative", [](auto& b) { (void)b.PeakSpan(-1); }, Fault::OutOfRange, "count"},
        {"ReadSpan negative", [](auto& b) { (void)b.ReadSpan(-1); }, Fault::OutOfRange, "count"},
        {"ReadBuffer negative", [](auto& b) { (void)b.ReadBuffer(-1); }, Fault::OutOfRange, "count"},
        {"ReadBuffer of everything there could be", [](auto& b) { (void)b.ReadBuffer(std::numeric_limits<int>::max()); }, Fault::EndOfStream, ""},
        {"EnsureWritableBytes negative", [](auto& b) { b.EnsureWritableBytes(-1); }, Fault::OutOfRange, "count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto buffer = Filled(16, 6, 6);
        ExpectFault([&] { c.read(buffer); }, c.fault, c.param);
        EXPECT_EQ(IndexesOf(buffer), (Indexes{16, 6, 6}));
    }
}

TEST(ByteBuffer, PeakAndReadCopyWhatIsReadable) {
    // The number copied is the smaller of count and write - read: with read 2, write 5 and count
    // 10 it is 3. Asking for too much is no error here, unlike in ReadSpan and ReadBuffer.
    struct Case { const char* name; int read, write, offset, count, copied; };
    const Case cases[] = {
        {"short copy", 2, 7, 1, 3, 3},
        {"block copy", 2, 40, 0, 30, 30},
        {"fewer readable than asked", 2, 5, 4, 10, 3},
        {"nothing readable", 5, 5, 0, 10, 0},
        {"nothing asked", 2, 7, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto buffer = Filled(64, c.read, c.write);
        // The filler 0xEE is 238, above any value in the 64-byte source, so a byte written outside
        // offset to offset + copied shows up in the comparison.
        std::vector<uint8_t> out(20 + 30, 0xEE);
        EXPECT_EQ(buffer.Peak(out, c.offset, c.count), c.copied);
        EXPECT_EQ(IndexesOf(buffer), (Indexes{64, c.read, c.write}));
        auto want = std::vector<uint8_t>(out.size(), 0xEE);
        for (int i = 0; i < c.copied; ++i) want[static_cast<size_t>(c.offset + i)] = static_cast<uint8_t>(c.read + i);
        EXPECT_EQ(out, want);

        std::vector<uint8_t> again(out.size(), 0xEE);
        EXPECT_EQ(buffer.Read(again, c.offset, c.count), c.copied);
        EXPECT_EQ(again, want);
        // Read advances by what was copied, not by what was asked for, and does not rewind when it
        // empties the buffer: read 2 and write 5 end as 5 and 5.
        EXPECT_EQ(IndexesOf(buffer), (Indexes{64, c.read + c.copied, c.write}));
    }
}

TEST(ByteBuffer, RangeArgumentsAreCheckedInOrder) {
    using Call = std::function<void(ByteBuffer&, std::span<uint8_t>, int, int)>;
    const std::pair<const char*, Call> operations[] = {
        {"Peak", [](ByteBuffer& b, std::span<uint8_t> a, int o, int n) { (void)b.Peak(a, o, n); }},
        {"Read", [](ByteBuffer& b, std::span<uint8_t> a, int o, int n) { (void)b.Read(a, o, n); }},
        {"Write", [](ByteBuffer& b, std::span<uint8_t> a, int o, int n) { b.Write(a, o, n); }},
    };
    enum class Array { Absent, Own, OwnTail, Four };
    // Several cases break more than one rule, so the expected fault also fixes the order of the
    // checks: absent array, own array, offset, count, then the range. An offset past the end is
    // refused even with count 0.
    struct Case { const char* name; Array array; int offset, count; Fault fault; const char* text; };
    const Case cases[] = {
        {"absent array", Array::Absent, -1, 1, Fault::Null, "buffer"},
        {"own array", Array::Own, -1, 1, Fault::Invalid, "_buffer == buffer"},
        {"part of own array", Array::OwnTail, 0, 1, Fault::Invalid, "_buffer == buffer"},
        {"negative offset before negative count", Array::Four, -1, -1, Fault::OutOfRange, "offset"},
        {"negative count", Array::Four, 0, -1, Fault::OutOfRange, "count"},
        {"array shorter than offset + count", Array::Four, 2, 3, Fault::Invalid, "Invalid offset or count"},
        {"offset past the array", Array::Four, 5, 0, Fault::Invalid, "Invalid offset or count"},
    };
    for (const auto& [operation, call] : operations) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(operation) + ": " + c.name);
            auto buffer = Filled(16, 5, 6);  // one byte readable: the checks do not depend on it
            std::vector<uint8_t> four(4);
            // Stays without data or size for the Absent case, which must be reported as a null
            // argument.
            std::span<uint8_t> array;
            if (c.array == Array::Own) array = buffer.Array();
            // Starts 10 bytes in, so its data pointer differs from the buffer's. Comparing start
            // addresses alone would miss this overlap.
            if (c.array == Array::OwnTail) array = buffer.Array().subspan(10);
            if (c.array == Array::Four) array = four;
            // The init-capture binds an ordinary reference to the structured binding call, for
            // compilers that cannot capture such a binding directly.
            ExpectFault([&, &call = call] { call(buffer, array, c.offset, c.count); }, c.fault, c.text);
            EXPECT_EQ(IndexesOf(buffer), (Indexes{16, 5, 6}));
        }
    }
}

TEST(ByteBuffer, EmptyRangesAreAccepted) {
    auto buffer = Filled(16, 5, 6);
    // An empty vector may hand over a null pointer, as an absent array does, yet offset 0 with
    // count 0 must pass. The null check therefore cannot go by the pointer alone.
    std::vector<uint8_t> none;  // may have no storage at all
    EXPECT_EQ(buffer.Peak(none, 0, 0), 0);
    EXPECT_EQ(buffer.Read(none, 0, 0), 0);
    buffer.Write(none, 0, 0);
    EXPECT_EQ(IndexesOf(buffer), (Indexes{16, 5, 6}));
}
