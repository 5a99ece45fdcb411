// The module's process ends cleanly whatever its host did last: a host that floods the link with
// long envelopes and closes leaves a process whose unload returns with no thread of the module
// still at work, so main's return and the process's teardown find nothing in use. Run as a child
// process, since what is checked is the end of a process.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "TestPaths.h"

extern char** environ;

namespace {

struct ChildEnd {
    int status = -1;     // as waitpid gives it
    std::string output;  // stdout and stderr together
};

ChildEnd RunChild(const std::string& program, std::vector<std::string> arguments) {
    const auto outputPath = std::filesystem::temp_directory_path() / ("quen_exit_child_" + std::to_string(::getpid()) + ".txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ChildEnd end;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        end.output = "posix_spawn failed: " + std::to_string(spawned);
        return end;
    }
    (void)::waitpid(pid, &end.status, 0);
    std::ifstream in(outputPath);
    std::stringstream text;
    text << in.rdbuf();
    end.output = text.str();
    std::filesystem::remove(outputPath);
    return end;
}

// What the hostile host cost the child: its peak memory above what it held as the burst began, in
// kB, from the child's last line; -1 when the line is missing.
long PeakAboveStartKb(const std::string& output) {
    const auto at = output.find("memory: ");
    if (at == std::string::npos) return -1;
    long start = 0;
    long peak = 0;
    if (std::sscanf(output.c_str() + at, "memory: %ld kB as the burst began, peak %ld kB after", &start, &peak) != 2) return -1;
    return peak - start;
}

// The sanitizers keep freed memory aside, so a peak read under them says nothing of the module.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool PeakIsTheModules = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool PeakIsTheModules = false;
#else
constexpr bool PeakIsTheModules = true;
#endif
#else
constexpr bool PeakIsTheModules = true;
#endif

} // namespace

// Whatever the burst holds (long envelopes, or one small frame nesting eight million levels
// deep), the process exits cleanly, and its memory stays within 100 MB of where it stood.
TEST(ModuleExit, AHostThatFloodsTheLinkAndClosesLeavesAProcessThatExitsCleanly) {
    constexpr long BoundKb = 100 * 1024;
    const std::vector<std::vector<std::string>> cases = {{"8", "long"}, {"1", "deep"}};
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        const ChildEnd end = RunChild(E2E_BURST_CHILD, arguments);
        ASSERT_TRUE(WIFEXITED(end.status)) << (WIFSIGNALED(end.status) ? "killed by signal " + std::to_string(WTERMSIG(end.status)) : "")
                                           << "\n" << end.output;
        EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.output;
        for (const char* report : {"Sanitizer", "runtime error:", "heap-use-after-free"}) {
            EXPECT_EQ(end.output.find(report), std::string::npos) << report << "\n" << end.output;
        }
        EXPECT_NE(end.output.find("burst of " + arguments[0] + " frames"), std::string::npos) << end.output;
        const long peak = PeakAboveStartKb(end.output);
        EXPECT_GE(peak, 0) << end.output;
        if (PeakIsTheModules) {
            EXPECT_LT(peak, BoundKb) << end.output;
        }
    }
}
