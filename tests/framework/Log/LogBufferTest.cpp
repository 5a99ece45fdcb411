// The two log buffers: content in and out, what the mapped file keeps between runs, and
// damaged "__buffer.mmap" files.
#include "engine/Debug/Console.h"
#include "engine/IO/MemoryMappedFile.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/MemoryLogBuffer.h"
#include "framework/Log/MemoryMappedFileLogBuffer.h"
#include "tests/framework/support/LogTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <span>

using namespace QuenFramework;
using namespace QuenFramework::Log;
using QuenTest::TempFolder;
namespace fs = std::filesystem;

namespace {

// A view, not a copy: the string must outlive its use. A temporary is fine as a direct argument,
// since it lives until the call has finished, but the span must not be kept.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }
std::string Text(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }

} // namespace

TEST(LogBuffer, FlushTakesTheContentAndEmptiesTheBuffer) {
    TempFolder folder;
    // Factories let each buffer be built inside the loop and tested through the common LogBuffer
    // interface.
    struct Case { const char* name; std::function<std::unique_ptr<LogBuffer>()> make; };
    const Case cases[] = {
        {"memory", [] { return std::make_unique<MemoryLogBuffer>(153600); }},
        {"mapped", [&] { return std::make_unique<MemoryMappedFileLogBuffer>(folder.Str(), 153600); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto buffer = c.make();
        buffer->Write(Bytes("one\n"));
        buffer->Write(Bytes("two\n"));
        // Counts content alone, 4 + 4 bytes, without the length field in front.
        EXPECT_EQ(buffer->ContentLength(), 8);
        EXPECT_EQ(Text(buffer->Flush()), "one\ntwo\n");
        EXPECT_EQ(buffer->ContentLength(), 0);
        EXPECT_TRUE(buffer->Flush().empty());
        buffer->Write(Bytes("three\n"));
        EXPECT_EQ(Text(buffer->Flush()), "three\n");
    }
}

TEST(LogBuffer, RefusesBytesPastItsEnd) {
    // Of the 10 bytes, 4 hold the length, so six characters fill the buffer and the seventh is
    // refused.
    MemoryLogBuffer buffer(10);
    buffer.Write(Bytes("123456"));
    EXPECT_THROW(buffer.Write(Bytes("7")), std::length_error);
    // The refused write leaves the earlier content as it was.
    EXPECT_EQ(Text(buffer.Flush()), "123456");
}

TEST(LogBuffer, RejectsBadArguments) {
    TempFolder folder;
    struct Case { const char* name; std::function<void()> make; std::string text; };
    // A size of 4 has room for the length field and no content, so it is invalid for both buffers.
    const Case cases[] = {
        {"mapped, empty dir", [] { MemoryMappedFileLogBuffer b("", 153600); }, "Value cannot be null. (Parameter 'dir')"},
        {"mapped, size 4", [&] { MemoryMappedFileLogBuffer b(folder.Str(), 4); }, "bufferSize invalid"},
        {"memory, size 4", [] { MemoryLogBuffer b(4); }, "bufferSize invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.make();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
    // The smallest accepted size, with one byte left for content.
    EXPECT_NO_THROW(MemoryLogBuffer(5));
    EXPECT_NO_THROW(MemoryMappedFileLogBuffer(folder.Str(), 5));
}

TEST(MemoryMappedFileLogBuffer, KeepsUnflushedLinesForTheNextRun) {
    TempFolder folder;
    {
        MemoryMappedFileLogBuffer buffer(folder.Str(), 153600);
        buffer.Write(Bytes("before the crash\n"));
    }  // the process ends here without a flush
    // The file has the size of the whole buffer from the start, however little is written to it.
    EXPECT_EQ(fs::file_size(folder.Path() / "__buffer.mmap"), 153600u);

    MemoryMappedFileLogBuffer next(folder.Str(), 153600);
    EXPECT_TRUE(next.DiscardedContentNote().empty());
    // New bytes are added behind the recovered ones, so one flush returns both in order.
    next.Write(Bytes("after\n"));
    EXPECT_EQ(Text(next.Flush()), "before the crash\nafter\n");
}

TEST(MemoryMappedFileLogBuffer, ReadsABufferFileWrittenByHand) {
    TempFolder folder;
    const std::string full(153596, 'f');
    struct Case { const char* name; std::string file; std::string content; };
    // The length decides what counts as content, so bytes behind it are ignored. The short file
    // gives its size, 7, explicitly because the literal contains zero bytes: four bytes for the
    // length 3, low byte first, then "xy" and a line feed. A file smaller than the buffer is still
    // read.
    const Case cases[] = {
        {"two lines", QuenTest::BufferFile(6, "a\nbcd\nleft over"), "a\nbcd\n"},
        {"empty", QuenTest::BufferFile(0, "stale bytes"), ""},
        {"full", QuenTest::BufferFile(153596, full), full},
        {"short file", std::string("\x03\0\0\0xy\n", 7), "xy\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass replaces the file after the buffer of the pass before has been destroyed at
        // the end of the loop body.
        QuenTest::WriteAll(folder.Path() / "__buffer.mmap", c.file);
        MemoryMappedFileLogBuffer buffer(folder.Str(), 153600);
        EXPECT_TRUE(buffer.DiscardedContentNote().empty());
        EXPECT_EQ(Text(buffer.Flush()), c.content);
    }
}

TEST(MemoryMappedFileLogBuffer, DiscardsContentWhoseLengthCannotBeRight) {
    TempFolder folder;
    struct Case { const char* name; int32_t length; };
    // Valid lengths run from 0 to 153596. The cases take the nearest value outside each end and
    // the two extremes of the 32-bit field.
    const Case cases[] = {{"-1", -1}, {"one past the room", 153597}, {"largest", INT_MAX}, {"smallest", INT_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenTest::WriteAll(folder.Path() / "__buffer.mmap", QuenTest::BufferFile(c.length, "garbage\n"));
        // Cleared before the buffer is built, because the constructor itself prints the note.
        TesselEngine::Console::Clear();
        MemoryMappedFileLogBuffer buffer(folder.Str(), 153600);

        const std::string note = "Discarded __buffer.mmap, invalid content length=" + std::to_string(c.length);
        EXPECT_EQ(buffer.DiscardedContentNote(), note);
        const auto lines = TesselEngine::Console::Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == note; }));
        EXPECT_EQ(buffer.ContentLength(), 0);
        // After discarding, the buffer works like a new one, and none of the old bytes come back
        // with the flush.
        buffer.Write(Bytes("fresh\n"));
        EXPECT_EQ(Text(buffer.Flush()), "fresh\n");
    }
}
