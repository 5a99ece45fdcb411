// The file logger: start-up in its folder, the buffer's bounds, crash recovery, which files it
// keeps, reuses and begins.
#include "engine/Debug/Console.h"
#include "engine/IO/MemoryMappedFile.h"
#include "engine/Time/Clock.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/AsyncFileLogger.h"
#include "tests/framework/support/LogTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

using namespace QuenFramework;
using namespace QuenFramework::Log;
using QuenTest::AllLogText;
using QuenTest::LogFileNames;
using QuenTest::TempFolder;
namespace fs = std::filesystem;

namespace {

// What Init itself logs, 74 bytes in all, with the IO thread's line ahead of the logger's own. The
// tests compare whole files and exact sizes, so a change to either start line has to be made here
// too.
const std::string StartLines = "AsyncFileLogger AsyncFileLoggerIOThread start done\nAsyncFileLogger() done\n";

bool ConsoleHas(const std::string& text) {
    // Both iterators must come from one container, so the lines are held in a local. The
    // comparison is on the full text of a line, not a part of it.
    const auto lines = TesselEngine::Console::Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
}

// A log file of the given size with a last-write time `age` in the past.
void MakeLogFile(const fs::path& path, size_t size, std::chrono::hours age) {
    QuenTest::WriteAll(path, std::string(size, '.'));
    // Set after the content, because writing the file would move its last-write time to now.
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// The stamp a file begun now would carry (the wall clock must stand still around its use).
std::string NameForNow() {
    const auto t = TesselEngine::Clock::LocalNow();
    char name[64];
    // Each field is zero-padded, so the stamp has a fixed 17 digits, the name has 28 characters,
    // and names of this form sort by time.
    std::snprintf(name, sizeof name, "tessel_%04d%02d%02d%02d%02d%02d%03d.log", t.year, t.month, t.day, t.hour, t.minute, t.second,
                  t.millisecond);
    return name;
}

class FrozenWallClock final {
public:
    // The switch acts on the clock for the whole process. Undoing it in the destructor restores
    // real time even when a failed ASSERT leaves the test early.
    FrozenWallClock() { TesselEngine::Clock::SetVirtual(true); }
    ~FrozenWallClock() { TesselEngine::Clock::SetVirtual(false); }
};

} // namespace

TEST(AsyncFileLogger, WritesItsLinesToANewLogFileInOrder) {
    TempFolder folder;
    // The console outlives a single test, so it is cleared to keep lines of an earlier logger from
    // satisfying the checks below.
    TesselEngine::Console::Clear();
    AsyncFileLogger logger;
    logger.Init(folder.Str());
    EXPECT_TRUE(ConsoleHas("AsyncFileLogger(), dir: " + folder.Str()));
    EXPECT_TRUE(ConsoleHas("InitLogBuffer, type=MemoryMappedFileLogBuffer"));

    logger.WriteLog("first");
    // An empty line adds nothing to the file, not even a line feed, as the expected text shows.
    logger.WriteLog("");
    logger.WriteLog("ünïcode second");
    logger.Flush();

    const auto names = LogFileNames(folder.Path());
    // An ASSERT, because the lines after it index names[0].
    ASSERT_EQ(names.size(), 1u);
    // The stamp depends on the time of the run, so just the length is compared with that of a
    // sample name.
    EXPECT_EQ(names[0].size(), std::string("tessel_20240101000000000.log").size());
    EXPECT_EQ(QuenTest::ReadAll(folder.Path() / names[0]), StartLines + "first\nünïcode second\n");
}

TEST(AsyncFileLogger, InitRefusesBadFolders) {
    TempFolder folder;
    const auto file = folder.Path() / "plain";
    QuenTest::WriteAll(file, "x");
    AsyncFileLogger started;
    started.Init((folder.Path() / "logs").string());

    // param holds the expected parameter name. It is empty for the repeated Init, whose exception
    // type carries none.
    struct Case { const char* name; AsyncFileLogger* logger; std::string dir; std::string text; std::string param; };
    AsyncFileLogger fresh;
    const Case cases[] = {
        {"empty dir", &fresh, "", "Value cannot be null. (Parameter 'dir')", "dir"},
        {"a file", &fresh, file.string(), file.string() + " is file (Parameter 'dir')", "dir"},
        {"twice", &started, folder.Str(), "Repeat init AsyncFileLogger", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.logger->Init(c.dir);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
            EXPECT_EQ(e.ParamName(), c.param);
        } catch (const InvalidOperationException& e) {
            // The case must also have an empty param, so a bad folder reported with this exception
            // type would fail.
            EXPECT_EQ(std::string(e.what()), c.text);
            EXPECT_TRUE(c.param.empty());
        }
    }
    fresh.Init((folder.Path() / "new" / "nested").string());  // a refused Init leaves it usable
    // Init creates the missing parent folders along with the last one.
    EXPECT_TRUE(fs::is_directory(folder.Path() / "new" / "nested"));
}

TEST(AsyncFileLogger, ALineFitsOnlyIfItFitsWhole) {
    struct Case { const char* name; size_t lineBytes; bool kept; };
    // The buffer takes 153600 bytes and its first 4 hold the content length, which leaves 153600 -
    // 4 = 153596 for lines.
    const Case cases[] = {{"exactly the room", 153596, true}, {"one byte more", 153597, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        AsyncFileLogger logger;
        logger.Init(folder.Str());
        logger.Flush();  // the start lines out: the buffer is empty

        const std::string line(c.lineBytes - 1, 'x');  // the line feed makes up the rest
        // Notices about dropped lines go to standard output. Capturing starts after Init and the
        // first flush, so the expected text covers just the two writes below.
        testing::internal::CaptureStdout();
        logger.WriteLog(line);
        // The two cases swap roles here. After a line of 153596 bytes the buffer is full and
        // "next" is dropped; after one of 153597 bytes, which was dropped whole, the buffer is
        // still empty and "next" goes in.
        logger.WriteLog("next");
        std::fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        logger.Flush();

        const std::string text = AllLogText(folder.Path());
        if (c.kept) {
            EXPECT_EQ(text, StartLines + line + "\n");
            EXPECT_EQ(out, "Dropped log, current buffer length=153596, BufferContentSize=153596\n");
            continue;
        }
        EXPECT_EQ(text, StartLines + "next\n");
        // The reported length is 0: the line was refused although the buffer was empty, and no
        // part of it was stored.
        EXPECT_EQ(out, "Dropped log, current buffer length=0, BufferContentSize=153596\n");
    }
}

// "t<thread> <line>": the text of one writer's line.
static std::string ThreadLine(int thread, int line) {
    // Used both to write the lines and to check them, so the two sides cannot drift apart.
    std::string text = "t";
    text += std::to_string(thread);
    text += ' ';
    text += std::to_string(line);
    return text;
}

TEST(AsyncFileLogger, LinesFromManyThreadsAllArriveInTheirOrder) {
    TempFolder folder;
    AsyncFileLogger logger;
    logger.Init(folder.Str());
    constexpr int Threads = 4;
    // The longest line, "t3 999" with its line feed, is 7 bytes, so the total is below 4000 x 7 =
    // 28000 of the 153596 bytes available and no line is dropped for lack of room.
    constexpr int Lines = 1000;  // 4 x 1000 short lines stay well inside one buffer
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        // t is copied because the loop changes it while the threads run. The logger is shared by
        // reference and outlives them, as they are joined below.
        writers.emplace_back([&logger, t] {
            for (int i = 0; i < Lines; ++i) logger.WriteLog(ThreadLine(t, i));
        });
    }
    // Joining before the flush makes sure that all lines are in the logger when it is told to
    // write them out.
    for (auto& w : writers) w.join();
    logger.Flush();

    const std::string text = AllLogText(folder.Path());
    // next[t] is the line number expected next from writer t. Lines of different writers may mix
    // freely, but those of one writer must count up from 0.
    std::vector<int> next(Threads, 0);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // Has to stop the test: with npos, end + 1 would wrap to 0 and the loop would start over
        // without end.
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Skips the start lines, which begin with 'A'.
        if (line[0] != 't') continue;
        // Reads a single digit, so the check holds for up to ten writers.
        const int t = line[1] - '0';
        EXPECT_EQ(line, ThreadLine(t, next[static_cast<size_t>(t)]));
        ++next[static_cast<size_t>(t)];
    }
    // The loop checks order; this checks that no writer's last lines are missing.
    EXPECT_EQ(next, std::vector<int>(Threads, Lines));
}

TEST(AsyncFileLogger, WritesOutWhatAnEarlierRunLeftInTheBuffer) {
    TempFolder folder;
    const std::string left = "12-26 10:03:46.123 - [main: 1]/Info: before the crash\nsecond line\n";
    // The stored length covers left alone, so "stale" lies past the content and must not reach the
    // log.
    QuenTest::WriteAll(folder.Path() / "__buffer.mmap", QuenTest::BufferFile(static_cast<int32_t>(left.size()), left + "stale"));

    AsyncFileLogger logger;
    logger.Init(folder.Str());
    logger.WriteLog("after");
    logger.Flush();
    // The recovered text comes ahead of the new run's start lines, which keeps the log in time
    // order.
    EXPECT_EQ(AllLogText(folder.Path()), left + StartLines + "after\n");
}

TEST(AsyncFileLogger, LogsAndDropsADamagedBuffer) {
    struct Case { const char* name; int32_t length; };
    const Case cases[] = {{"negative", -5}, {"past the room", 153597}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        QuenTest::WriteAll(folder.Path() / "__buffer.mmap", QuenTest::BufferFile(c.length, "garbage"));
        AsyncFileLogger logger;
        logger.Init(folder.Str());
        logger.WriteLog("after");
        logger.Flush();
        // The note about the discarded content becomes a log line of its own after the start
        // lines, and "garbage" does not appear.
        EXPECT_EQ(AllLogText(folder.Path()),
                  StartLines + "Discarded __buffer.mmap, invalid content length=" + std::to_string(c.length) + "\nafter\n");
    }
}

TEST(AsyncFileLogger, FallsBackToMemoryWhenTheBufferCannotBeMapped) {
    struct Case { const char* name; std::function<void(const fs::path&)> spoil; };
    const Case cases[] = {
        {"mapping refused", [](const fs::path&) { TesselEngine::MemoryMappedFile::FailNextOpen(); }},
        {"buffer name taken by a folder", [](const fs::path& dir) { fs::create_directories(dir / "__buffer.mmap"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Must come before Init, which is where the buffer is opened.
        c.spoil(folder.Path());
        TesselEngine::Console::Clear();
        AsyncFileLogger logger;
        logger.Init(folder.Str());
        EXPECT_TRUE(ConsoleHas("InitLogBuffer, type=MemoryLogBuffer"));
        logger.WriteLog("still logged");
        logger.Flush();
        EXPECT_EQ(AllLogText(folder.Path()), StartLines + "still logged\n");
        // Asks for a regular file because in the second case a folder of that name is expected to
        // exist.
        EXPECT_FALSE(fs::is_regular_file(folder.Path() / "__buffer.mmap"));
    }
}

TEST(AsyncFileLogger, KeepsTheFiveNewestLogFilesAndNothingElseIsTouched) {
    TempFolder folder;
    std::vector<std::string> names;
    // Stamps in the names run against the write times, so only the times can decide.
    for (int i = 0; i < 7; ++i) {
        // File 0 has the lowest stamp but the latest write time, one hour ago; file 6 has the
        // highest stamp and was written seven hours ago. Keeping five by time therefore leaves
        // files 0 to 4.
        names.push_back("tessel_2024010100000000" + std::to_string(i) + ".log");
        MakeLogFile(folder.Path() / names.back(), 10, std::chrono::hours(1 + i));
    }
    // These names come close to the log file pattern without matching it. At 100 hours they are
    // older than the seven, so they would be the first to go if they were counted.
    const std::vector<std::string> others = {"tessel_1.log", "other.log", "tessel_20240101000000009.log.bak", "tessel_2024010100000000x1.log"};
    for (const auto& other : others) MakeLogFile(folder.Path() / other, 10, std::chrono::hours(100));

    AsyncFileLogger logger;
    logger.Init(folder.Str());
    logger.Flush();

    // LogFileNames accepts looser names than the logger's clean-up does, so two of the untouched
    // files are listed beside the five that were kept.
    EXPECT_EQ(LogFileNames(folder.Path()),
              (std::vector<std::string>{"tessel_1.log", "tessel_20240101000000000.log", "tessel_20240101000000001.log",
                                        "tessel_20240101000000002.log", "tessel_20240101000000003.log", "tessel_20240101000000004.log",
                                        "tessel_2024010100000000x1.log"}));
    for (const auto& other : others) EXPECT_TRUE(fs::exists(folder.Path() / other)) << other;
    // The newest by time had room and took the new lines.
    EXPECT_EQ(QuenTest::ReadAll(folder.Path() / names[0]), std::string(10, '.') + StartLines);
}

TEST(AsyncFileLogger, ReusesTheNewestFileOnlyWhileAWholeBufferStillFits) {
    struct Case { const char* name; size_t size; bool reused; };
    // The limit for a file is 1048576 bytes, and 894980 + 153596 is exactly that. One byte more
    // and a full buffer would no longer fit.
    const Case cases[] = {
        {"100,000 bytes", 100000, true},
        {"room for exactly one buffer", 894980, true},
        {"one byte short of that", 894981, false},
        {"900,000 bytes", 900000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto newest = folder.Path() / "tessel_20240101000000001.log";
        // This older file has plenty of room but must not be picked: when the newest is too full,
        // a new file is begun.
        MakeLogFile(folder.Path() / "tessel_20240101000000000.log", 10, std::chrono::hours(2));
        MakeLogFile(newest, c.size, std::chrono::hours(1));

        AsyncFileLogger logger;
        logger.Init(folder.Str());
        logger.Flush();

        EXPECT_EQ(fs::file_size(newest), c.reused ? c.size + StartLines.size() : c.size);
        if (c.reused) continue;
        const auto names = LogFileNames(folder.Path());
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(QuenTest::ReadAll(folder.Path() / names[2]), StartLines);
    }
}

TEST(AsyncFileLogger, BeginsANewFileWhenAFlushLeftTooLittleRoom) {
    TempFolder folder;
    const auto old = folder.Path() / "tessel_20240101000000000.log";
    MakeLogFile(old, 894980, std::chrono::hours(1));  // just room for one more buffer

    AsyncFileLogger logger;
    logger.Init(folder.Str());
    logger.WriteLog("first");
    logger.Flush();
    // The 6 bytes are "first" and its line feed. The file now holds 894980 + 74 + 6 = 895060
    // bytes, past the 894980 at which a whole buffer still fits, so the next flush goes elsewhere
    // even though "second" is short.
    ASSERT_EQ(fs::file_size(old), 894980 + StartLines.size() + 6);
    logger.WriteLog("second");
    logger.Flush();

    const auto names = LogFileNames(folder.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(fs::file_size(old), 894980 + StartLines.size() + 6);
    // The new file holds just the flushed line; the start lines belong to Init and are not
    // repeated per file.
    EXPECT_EQ(QuenTest::ReadAll(folder.Path() / names[1]), "second\n");
}

TEST(AsyncFileLogger, FilesBegunInTheSameMillisecondDoNotEmptyEachOther) {
    TempFolder folder;
    FrozenWallClock frozen;  // every file below is begun in one and the same millisecond
    // Taken after the clock is frozen, so it is the very name the logger would choose for its
    // first new file.
    const std::string sameName = NameForNow();
    MakeLogFile(folder.Path() / sameName, 1000000, std::chrono::hours(0));  // full: not reused

    AsyncFileLogger logger;
    logger.Init(folder.Str());
    // With its line feed, each line is 150000 bytes. The logger's first file holds 74 + 5 x 150000
    // = 750074 bytes before the sixth flush, which still fits, and 900074 after it, which is over
    // 894980, so the seventh line opens another file.
    const std::string line(149999, 'a');
    for (int i = 0; i < 7; ++i) {
        logger.WriteLog(line);
        logger.Flush();  // the sixth leaves too little room and begins a third file
    }

    const auto names = LogFileNames(folder.Path());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], sameName);
    EXPECT_EQ(fs::file_size(folder.Path() / names[0]), 1000000u);
    EXPECT_EQ(fs::file_size(folder.Path() / names[1]), StartLines.size() + 6 * 150000);
    EXPECT_EQ(fs::file_size(folder.Path() / names[2]), 150000u);
    // A clash of names is resolved by a different name of the same length, so the files keep the
    // fixed form.
    for (const auto& name : names) EXPECT_EQ(name.size(), sameName.size()) << name;
}
