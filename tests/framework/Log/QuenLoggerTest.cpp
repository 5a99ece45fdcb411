// The logging facade: which lines pass the level, how they read in the log file and what
// listeners and the console see. The facade's file logger starts once per process, so every
// test here shares one log folder.
#include "engine/Debug/Console.h"
#include "engine/Threading/Thread.h"
#include "engine/Time/Clock.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/AsyncFileLogger.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/EnvUtils.h"
#include "tests/framework/support/LogTestSupport.h"
#include "support/LogCapture.h"
#include "support/WallClockOverride.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace QuenFramework;
using namespace QuenFramework::Log;
namespace fs = std::filesystem;

namespace {

// The facade's folder, or null when something else in this process started the logger first.
const QuenTest::TempFolder* FacadeFolder() {
    // The static runs its initialiser once per process and keeps a null result too, so after one
    // refused start the fixture skips all its tests. The folder stays for the whole process
    // because the logger goes on writing to it between tests.
    static const std::unique_ptr<QuenTest::TempFolder> folder = [] {
        auto made = std::make_unique<QuenTest::TempFolder>();
        try {
            QuenLogger::Init(LogLevel::Info, made->Str());
        } catch (const InvalidOperationException&) {
            return std::unique_ptr<QuenTest::TempFolder>();
        }
        return made;
    }();
    return folder.get();
}

// The log files are shared, so a test finds its own output by position: SetUp notes how much text
// there is and NewFileText returns what follows.
class QuenLoggerTest : public testing::Test {
protected:
    void SetUp() override {
        _folder = FacadeFolder();
        if (_folder == nullptr) GTEST_SKIP() << "the file logger was started elsewhere in this process";
        // Lines still buffered from earlier tests must reach the file before its length is taken,
        // or they would count as this test's output.
        QuenLogger::FileLogger().Flush();
        _logged = QuenTest::AllLogText(_folder->Path()).size();
    }
    // The flag is process-wide and one test turns it on.
    void TearDown() override { Utils::EnvUtils::IsDebugBuild.store(false); }

    // What reached the log files since the test began.
    std::string NewFileText() {
        // Does not move _logged forward, so a second call returns the same text again. Tests that
        // loop over cases add the size themselves.
        QuenLogger::FileLogger().Flush();
        return QuenTest::AllLogText(_folder->Path()).substr(_logged);
    }

    const QuenTest::TempFolder* _folder = nullptr;
    size_t _logged = 0;
};

// Goes through local time, so the expected text follows the machine's time zone. For the instant
// used below, UTC would give 10:03:46.123 as the time of day.
std::string TimeText(int64_t utcMilliseconds) {
    const auto t = TesselEngine::Clock::ToLocal(utcMilliseconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d.%03d", t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
    return text;
}

} // namespace

TEST_F(QuenLoggerTest, WritesTimeThreadLevelAndMessageToTheFile) {
    QuenTest::WallClockOverride wall;
    // With the clock held still, both lines carry the same time however long the worker takes to
    // start.
    TesselEngine::Clock::SetVirtual(true);
    const int64_t now = 1766743426123;  // a fixed instant, so the time text is known
    TesselEngine::Clock::SetWallClock(now);

    QuenLogger::Info("on the main thread {0}", 7);
    std::string workerLine;
    TesselEngine::NamedThread worker("LogTestWorker", [&] {
        QuenLogger::Error("from a worker");
        // Built on the worker because the managed thread id is that of the calling thread.
        workerLine = TimeText(now) + " - [LogTestWorker: " + std::to_string(TesselEngine::Thread::CurrentManagedThreadId()) +
                     "]/Error: from a worker\n";
    });
    // After the join workerLine can be read, and the worker's line is known to follow the main
    // thread's.
    worker.Join();
    TesselEngine::Clock::SetVirtual(false);

    const std::string mainLine = TimeText(now) + " - [" + TesselEngine::Thread::CurrentName() + ": " +
                                 std::to_string(TesselEngine::Thread::CurrentManagedThreadId()) + "]/Info: on the main thread 7\n";
    // Comparing the whole text also shows that nothing else was written in between.
    EXPECT_EQ(NewFileText(), mainLine + workerLine);
}

TEST_F(QuenLoggerTest, DropsLinesBelowTheLevelEverywhere) {
    // Even with the debug flag on, level Info must drop the Verbose and Debug lines.
    Utils::EnvUtils::IsDebugBuild.store(true);
    TesselEngine::Console::Clear();
    QuenTest::LogCapture capture;

    QuenLogger::Verbose("verbose line");
    QuenLogger::Debug("x");
    QuenLogger::Debug("debug {0}", 1);
    // An empty message passes the level but is expected nowhere: the listener and the console each
    // end up with two entries, not three.
    QuenLogger::Info("");
    QuenLogger::Info("info line");
    QuenLogger::Warn("warn line");

    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"info line", "warn line"}));
    const std::string text = NewFileText();
    EXPECT_EQ(text.find("verbose"), std::string::npos);
    // The message "x" is too short to search for, so the level's name stands for both Debug lines.
    EXPECT_EQ(text.find("Debug"), std::string::npos);
    EXPECT_NE(text.find("]/Info: info line\n"), std::string::npos);
    EXPECT_NE(text.find("]/Warn: warn line\n"), std::string::npos);
    const auto console = TesselEngine::Console::Lines();
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0].text, "info line");
    EXPECT_EQ(console[1].level, TesselEngine::ConsoleLevel::Warning);
}

TEST_F(QuenLoggerTest, FillsPlaceholdersOnlyWhenArgumentsAreGiven) {
    struct Case { const char* name; std::function<void()> log; std::string message; };
    const Case cases[] = {
        {"no arguments keeps braces", [] { QuenLogger::Info("a {0} b"); }, "a {0} b"},
        {"one argument fills them", [] { QuenLogger::Info("a {0} b", 5); }, "a 5 b"},
        {"unmentioned arguments are not printed", [] { QuenLogger::Warn("plain warning", "an exception"); }, "plain warning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenTest::LogCapture capture;
        c.log();
        EXPECT_EQ(capture.Messages(), std::vector<std::string>{c.message});
        const std::string text = NewFileText();
        // Moves past this case's line so that the next case sees its own output alone.
        _logged += text.size();
        EXPECT_TRUE(text.ends_with(": " + c.message + "\n")) << text;
    }
}

TEST_F(QuenLoggerTest, RefusesLevelsOutsideTheScale) {
    // The cast makes a level that has no name in the scale. Both writers must refuse it
    // themselves, not just the formatted calls.
    EXPECT_THROW(QuenLogger::WriteFile(static_cast<LogLevel>(5), "x", {}), ArgumentOutOfRangeException);
    EXPECT_THROW(QuenLogger::WriteConsole(static_cast<LogLevel>(5), "x", {}), ArgumentOutOfRangeException);
    // FacadeFolder relies on this same exception to notice that the logger was already started.
    EXPECT_THROW(QuenLogger::Init(LogLevel::Info, _folder->Str()), InvalidOperationException);
}

// A message longer than the file logger can keep reaches listeners and the file cut to one line
// that fits, never inside a character, instead of being carried whole to every listener.
TEST_F(QuenLoggerTest, CutsALongMessageToTheLoggersLimitBeforeListenersSeeIt) {
    // "é" is two bytes, so some cut lands inside one; the length moves that place.
    std::string text = std::string(QuenLogger::MaxLineBytes / 2, 'a');
    while (text.size() < 3 * QuenLogger::MaxLineBytes) text += "\xC3\xA9";
    struct Case { const char* name; std::function<void()> log; std::string whole; };
    const Case cases[] = {
        {"as it stands", [&] { QuenLogger::Warn(text); }, text},
        {"as an argument", [&] { QuenLogger::Warn("data={0}", text); }, "data=" + text},
        {"one byte further", [&] { QuenLogger::Warn("data={0}!", "b" + text); }, "data=b" + text + "!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenTest::LogCapture capture;
        c.log();
        const auto messages = capture.Messages();
        ASSERT_EQ(messages.size(), 1u);
        const std::string& seen = messages[0];
        EXPECT_LT(seen.size(), QuenLogger::MaxLineBytes);
        // The file line also carries time, thread and level, so the message has to stop short of
        // the limit, but by fewer than 200 bytes.
        EXPECT_GT(seen.size(), QuenLogger::MaxLineBytes - 200) << "cut far shorter than the limit";
        EXPECT_TRUE(c.whole.starts_with(seen));
        // Looks at the first byte left out. A continuation byte such as 0xA9 gives 0x80 under the
        // mask and means a split character, while the lead byte 0xC3 gives 0xC0 and passes.
        EXPECT_NE(static_cast<uint8_t>(c.whole[seen.size()]) & 0xC0, 0x80) << "cut inside a character";

        const std::string file = NewFileText();
        _logged += file.size();
        EXPECT_LE(file.size(), QuenLogger::MaxLineBytes) << "the line fits the logger's buffer";
        EXPECT_TRUE(file.ends_with(": " + seen + "\n")) << "the cut line is written, not dropped";
    }
}
