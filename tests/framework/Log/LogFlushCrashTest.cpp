// The file logger when a flush goes wrong: the process killed at each step of a flush, a log
// file that cannot be opened, a disk that is full. Lines are neither lost nor repeated.
#include "engine/Debug/Console.h"
#include "framework/Log/AsyncFileLogger.h"
#include "tests/framework/support/LogTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

// Starts this same test program again as a child, which dies by SIGKILL inside a flush, then opens
// a new logger on the child's folder and compares the log files with the full list of lines.
// RunChild passes the folder and an index into KillPoints through the environment, so parent and
// child read the same table entry. In the child, the flush observer counts steps and sends the
// signal when that entry matches. The other test stays in one process: it swaps the log file for
// something unwritable, flushes, puts the file back and flushes again.
extern char** environ;

using namespace QuenFramework::Log;
using QuenTest::AllLogText;
using QuenTest::LogFileNames;
using QuenTest::TempFolder;
using Step = AsyncFileLogger::FlushStep;
namespace fs = std::filesystem;

namespace {

constexpr int LineCount = 1000;  // 40000 bytes: three pieces written, and too few to wake the IO thread
constexpr int LateLineCount = 10;

// The prefix takes 11 characters and dots fill up to 39, so with its line break a line is 40 bytes
// and 1000 of them make the 40000 that LineCount counts on. A number above 99999 would widen the
// prefix but not the line.
std::string Line(int i) {
    char text[48];
    std::snprintf(text, sizeof text, "line %05d ", i);
    return std::string(text) + std::string(39 - std::string(text).size(), '.');
}

std::string LateLine(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "late %03d", i);
    return text;
}

// The test's own lines in the order the log files hold them.
std::vector<std::string> OwnLines(const std::string& text) {
    // The logger's own lines are left out by prefix. A test line damaged at its start is left out
    // as well, and so shows up as missing.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("line ") || line.starts_with("late ")) lines.push_back(line);
    return lines;
}

// The occurrence counts from 1, so ChunkWritten with 2 means the second piece of the flush.
struct KillPoint {
    const char* name;
    Step step;
    int occurrence;
    bool lateLinesLogged;  // the child logs more lines while its first piece is written
};

// The first two entries expect no late lines, because the child logs those at its first
// ChunkWritten, which comes after both steps.
const KillPoint KillPoints[] = {
    {"content taken", Step::ContentTaken, 1, false},
    {"write recorded", Step::WriteRecorded, 1, false},
    {"first piece written", Step::ChunkWritten, 1, true},
    {"second piece written", Step::ChunkWritten, 2, true},
    {"last piece written", Step::ChunkWritten, 3, true},
    {"file closed", Step::FileClosed, 1, true},
    {"trim recorded", Step::TrimRecorded, 1, true},
    {"trimmed", Step::Trimmed, 1, true},
};

// Runs the child below in a fresh process of this test program; its wait status.
int RunChild(const std::string& dir, size_t killPoint) {
    const std::string filter = "--gtest_filter=AsyncFileLoggerCrashChild.DISABLED_FlushesUntilKilled";
    const std::string alsoDisabled = "--gtest_also_run_disabled_tests";
    std::vector<std::string> env = {"QUEN_LOG_CHILD_DIR=" + dir, "QUEN_LOG_CHILD_KILL_POINT=" + std::to_string(killPoint)};
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    // Pointers are taken only once env is complete: a later emplace_back could move the strings
    // and leave envp pointing at freed memory.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The new process resolves this link before it replaces its image, so it still names this test
    // program.
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), const_cast<char*>(filter.c_str()), const_cast<char*>(alsoDisabled.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output is discarded, so the wait status is all the parent learns from it.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn: " << spawned;
        return -1;
    }
    int status = 0;
    // A signal arriving in the parent can interrupt the wait, which is then simply repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

size_t CountContaining(const std::string& text) {
    const auto lines = TesselEngine::Console::Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.level == TesselEngine::ConsoleLevel::Error && l.text.find(text) != std::string::npos;
    }));
}

} // namespace

// The child: logs its lines, flushes on the main thread and is killed at the chosen point.
TEST(AsyncFileLoggerCrashChild, DISABLED_FlushesUntilKilled) {
    // Without both variables there is no folder to write to and no point to die at, so running the
    // disabled tests by hand skips this one.
    const char* dir = std::getenv("QUEN_LOG_CHILD_DIR");
    const char* point = std::getenv("QUEN_LOG_CHILD_KILL_POINT");
    if (dir == nullptr || point == nullptr) GTEST_SKIP() << "run by AsyncFileLogger.NoLineIsLostOrRepeatedWhenTheProcessDiesInAFlush";
    const KillPoint kill = KillPoints[std::strtoul(point, nullptr, 10)];

    AsyncFileLogger logger;
    const auto mainThread = std::this_thread::get_id();
    // Indexed by the step's numeric value, so a FlushStep of 8 or more would write past the end.
    int seen[8] = {};
    logger.SetFlushStepObserver([&](Step step) {
        // Steps from a flush on another thread are not counted, or the occurrence numbers would
        // depend on timing.
        if (std::this_thread::get_id() != mainThread) return;
        const int occurrence = ++seen[static_cast<int>(step)];
        // The late lines go in from inside the flush, after its content was taken. This must come
        // before the kill check, since the "first piece written" entry expects them to survive its
        // own kill.
        if (step == Step::ChunkWritten && occurrence == 1)
            for (int i = 1; i <= LateLineCount; ++i) logger.WriteLog(LateLine(i));
        // SIGKILL cannot be caught, so no destructor or exit handler gets to write what is left.
        if (step == kill.step && occurrence == kill.occurrence) ::kill(::getpid(), SIGKILL);
    });
    logger.Init(dir);
    for (int i = 1; i <= LineCount; ++i) logger.WriteLog(Line(i));
    logger.Flush();
    ADD_FAILURE() << "the flush never reached " << kill.name;
}

TEST(AsyncFileLogger, NoLineIsLostOrRepeatedWhenTheProcessDiesInAFlush) {
    for (size_t i = 0; i < std::size(KillPoints); ++i) {
        const auto& kill = KillPoints[i];
        SCOPED_TRACE(kill.name);
        TempFolder folder;
        const int status = RunChild(folder.Str(), i);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;

        {
            // Opening and closing a logger on the same folder has to complete the files. The inner
            // scope destroys it before they are read.
            AsyncFileLogger restarted;
            restarted.Init(folder.Str());
            restarted.Close();
        }
        std::vector<std::string> expected;
        for (int n = 1; n <= LineCount; ++n) expected.push_back(Line(n));
        if (kill.lateLinesLogged)
            for (int n = 1; n <= LateLineCount; ++n) expected.push_back(LateLine(n));
        const auto found = OwnLines(AllLogText(folder.Path()));
        // The sizes are compared separately so that a failure shows how many lines are missing or
        // extra.
        EXPECT_EQ(found.size(), expected.size());
        EXPECT_TRUE(found == expected) << "lines lost, repeated or out of order";
    }
}

// A log file that cannot be opened, or a disk that takes nothing: the lines wait in the buffer,
// the failure is reported once while it lasts, and the next flush that can write writes them.
TEST(AsyncFileLogger, KeepsTheLinesWhileTheLogFileCannotBeWritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakFile;
        const char* report;
    };
    // Opening a folder for writing fails at once, while /dev/full opens normally and refuses the
    // write, so the two cases reach different reports.
    const Case cases[] = {
        {"a folder where the file was", [](const fs::path& file) { fs::create_directory(file); }, "cannot open"},
        {"a full disk", [](const fs::path& file) { fs::create_symlink("/dev/full", file); }, "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TesselEngine::Console::Clear();
        TempFolder folder;
        AsyncFileLogger logger;
        logger.Init(folder.Str());
        logger.Flush();
        ASSERT_EQ(LogFileNames(folder.Path()).size(), 1u);
        const fs::path file = folder.Path() / LogFileNames(folder.Path()).front();
        const std::string before = QuenTest::ReadAll(file);

        // The second episode shows that a successful flush makes the next failure reportable
        // again: the console is cleared once per case, so the count goes from 1 to 2.
        for (int episode = 1; episode <= 2; ++episode) {
            SCOPED_TRACE("episode " + std::to_string(episode));
            fs::remove(file);
            c.breakFile(file);
            for (int i = 1; i <= 3; ++i) {
                logger.WriteLog(Line(episode * 10 + i));
                logger.Flush();
            }
            EXPECT_EQ(CountContaining(c.report), static_cast<size_t>(episode)) << "one report per episode";

            // Removes the empty folder or the link itself, never the device behind the link.
            fs::remove(file);
            // The restored text was read before any test line was logged, so the file must then
            // hold just this episode's three, such as 11, 12 and 13 in the first.
            QuenTest::WriteAll(file, before);
            logger.Flush();
            std::vector<std::string> expected;
            for (int i = 1; i <= 3; ++i) expected.push_back(Line(episode * 10 + i));
            EXPECT_TRUE(OwnLines(QuenTest::ReadAll(file)) == expected) << QuenTest::ReadAll(file);
            EXPECT_NE(QuenTest::ReadAll(file).find(std::string("AsyncFileLogger, ") + c.report), std::string::npos)
                << "the report also reaches the log once it can be written";
        }
        logger.Close();
    }
}
