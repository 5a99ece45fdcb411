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

ChildEnd RunChild(const std::string& program, const std::string& argument) {
    const auto outputPath = std::filesystem::temp_directory_path() / ("quen_exit_child_" + std::to_string(::getpid()) + ".txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string arg0 = program;
    std::string arg1 = argument;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    ChildEnd end;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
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

} // namespace

TEST(ModuleExit, AHostThatFloodsTheLinkAndClosesLeavesAProcessThatExitsCleanly) {
    const ChildEnd end = RunChild(E2E_BURST_CHILD, "8");
    ASSERT_TRUE(WIFEXITED(end.status)) << (WIFSIGNALED(end.status) ? "killed by signal " + std::to_string(WTERMSIG(end.status)) : "") << "\n"
                                       << end.output;
    EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.output;
    for (const char* report : {"Sanitizer", "runtime error:", "heap-use-after-free"}) {
        EXPECT_EQ(end.output.find(report), std::string::npos) << report << "\n" << end.output;
    }
    EXPECT_NE(end.output.find("burst of 8 frames"), std::string::npos) << end.output;
}
