// A child started through the shell runs in a process group of its own,
// with what it writes on standard error passed on and its last line kept,
// and is ended with everything it started when the program must end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/os/child_process.h"
#include "platform/os/error_output_relay.h"
#include "unit/test_files.h"

namespace pf = kestravo::platform;
namespace fs = std::filesystem;

namespace {

// Runs the command to its end with its standard error relayed; the wait
// status and the relay's last line.
struct Ran {
    int status = -1;
    std::string lastLine, kept;
};

Ran runRelayed(const std::string& commandLine) {
    pf::ErrorOutputRelay errors;
    EXPECT_TRUE(errors.open());
    pf::ChildProcess child;
    pf::ChildCommand command;
    command.commandLine = commandLine;
    command.standardError = errors.writeEnd();
    EXPECT_EQ(child.start(command), 0);
    errors.closeWriteEnd();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!child.ended() && std::chrono::steady_clock::now() < until) errors.relay(16);
    errors.drain();
    return {child.waitStatus(), errors.lastLine(), errors.kept()};
}

}  // namespace

TEST(ChildProcess, TheLastLineWithTextIsTheCommandsReason) {
    struct Case {
        const char* command;
        const char* lastLine;
        int exitStatus;
    };
    const Case cases[] = {
        {"true", "", 0},
        {"echo one >&2; echo two >&2; exit 3", "two", 3},
        {"printf '  spaced out  \\n\\n\\t\\n' >&2", "spaced out", 0},
        {"printf 'no line end' >&2; exit 1", "no line end", 1},
        {"printf 'a\\r\\nb\\r\\n' >&2", "b", 0},
        {"echo words; echo >&2", "", 0},  // standard output is not kept
        // A child of the command that keeps the pipe open does not hold it.
        {"(sleep 3 &) ; echo gone >&2", "gone", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        const Ran ran = runRelayed(c.command);
        ::testing::internal::GetCapturedStderr();
        ::testing::internal::GetCapturedStdout();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.5);
        EXPECT_EQ(ran.lastLine, c.lastLine);
        ASSERT_TRUE(WIFEXITED(ran.status));
        EXPECT_EQ(WEXITSTATUS(ran.status), c.exitStatus);
    }
}

TEST(ChildProcess, OnlyTheLastFewKilobytesAreKept) {
    ::testing::internal::CaptureStderr();
    const Ran ran = runRelayed("head -c 20000 /dev/zero | tr '\\0' x >&2; echo >&2; echo last >&2");
    const std::string seen = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen.size(), 20006u);  // all of it passed on
    EXPECT_EQ(ran.kept.size(), pf::ErrorOutputRelay::kKeptBytes);
    EXPECT_EQ(ran.lastLine, "last");
}

TEST(ChildProcess, AStartThatFailsGivesTheReason) {
    pf::ChildProcess child;
    pf::ChildCommand command;
    command.interpreter = "/no/such/shell";
    command.commandLine = "true";
    const int error = child.start(command);
    // posix_spawn tells a missing program either at once or by the child's 127.
    if (error == 0) {
        while (!child.ended()) child.waitStep(16);
        ASSERT_TRUE(WIFEXITED(child.waitStatus()));
        EXPECT_EQ(WEXITSTATUS(child.waitStatus()), 127);
    } else {
        EXPECT_EQ(error, ENOENT);
    }
}

TEST(ChildProcess, EndingTheRunningChildrenEndsWhatTheyStartedToo) {
    const fs::path mark = fs::temp_directory_path() / ("kestravo-child-" + std::to_string(getpid()));
    fs::remove(mark);
    pf::ChildProcess child;
    pf::ChildCommand command;
    // The shell's own child is what must end: it would write the mark.
    command.commandLine = "sh -c 'sleep 0.6; touch " + mark.string() + "'; true";
    ASSERT_EQ(child.start(command), 0);
    usleep(100000);
    pf::endRunningChildren();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!child.ended() && std::chrono::steady_clock::now() < until) child.waitStep(16);
    ASSERT_TRUE(child.ended());
    EXPECT_TRUE(WIFSIGNALED(child.waitStatus()));
    usleep(900000);
    EXPECT_FALSE(fs::exists(mark));
    // A child waited for is no longer one to end: this must not reach it.
    pf::endRunningChildren();
}

TEST(ChildProcess, AChildLeftRunningIsEndedWithItsOwner) {
    const fs::path mark = fs::temp_directory_path() / ("kestravo-owner-" + std::to_string(getpid()));
    fs::remove(mark);
    pid_t pid = 0;
    {
        pf::ChildProcess child;
        pf::ChildCommand command;
        command.commandLine = "sleep 0.5; touch " + mark.string();
        ASSERT_EQ(child.start(command), 0);
        pid = child.pid();
    }
    EXPECT_NE(::kill(pid, 0), 0);  // gone and waited for
    usleep(800000);
    EXPECT_FALSE(fs::exists(mark));
}

TEST(ChildProcess, WaitStatusesInWords) {
    struct Case {
        const char* command;
        const char* words;
    };
    const Case cases[] = {
        {"exit 0", ""},
        {"exit 3", "exited with status 3"},
        {"kill -9 $$", "killed by signal 9"},
        {"kill -TERM $$", "killed by signal 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(pf::waitStatusText(runRelayed(c.command).status), c.words);
    }
}
