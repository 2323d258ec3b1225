// Running a command line through the command interpreter and waiting for it.
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/child_process.h"
#include "platform/os/ending_signals.h"
#include "platform/os/error_output_relay.h"
#include "platform/runtime/platform_state.h"
#include "platform/runtime/screen.h"

extern char** environ;

namespace kestravo::platform {

using detail::state;

constexpr int kSignalCheckMs = 50;  // how often a wait for a command looks for an ending signal

void setCommandInterpreter(const std::string& path) { state().interpreter = path; }

namespace {

std::string ownDirectory() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    std::string path(buf, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The environment of the child: ours, with our own directory first on PATH,
// so the designer built or installed beside this program is the one found.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    const std::string dir = ownDirectory();
    const char* path = std::getenv("PATH");
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "PATH=", 5) != 0) env.emplace_back(*e);
    // Without a PATH of its own the shell would search only our directory;
    // keep the usual system directories after it.
    const std::string rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    const std::string newPath = dir.empty() ? rest : dir + ":" + rest;
    env.push_back("PATH=" + newPath);
    return env;
}

// An ending signal that arrived (on any of the process's threads) while a
// command runs is passed on to the command's process group, once.
void passOnEndingSignal(const ChildProcess& child, bool& passedOn) {
    if (const int signal = pendingEndingSignal(); signal && !passedOn) {
        child.signalGroup(signal);
        passedOn = true;
    }
}

// After a signal was passed on, the programs the shell started are waited
// for too: they are ours once the shell has gone.
void waitForTheRestOfTheGroup(pid_t pid) {
    while (waitpid(-pid, nullptr, 0) > 0 || errno == EINTR) {
    }
}

// Passes on what the command writes to standard error as it comes, keeping
// the last part of it, until the command has ended and the pipe is empty.
// A child of the command that outlives it and keeps the pipe open (a
// spooler started by the designer) does not hold the wait.
void relayErrorOutputUntilExit(ChildProcess& child, ErrorOutputRelay& errors, bool& passedOn) {
    while (!child.ended()) {
        passOnEndingSignal(child, passedOn);
        if (errors.readEnd() >= 0) {
            pollfd p[2] = {{errors.readEnd(), POLLIN, 0}, {child.exitedFd(), POLLIN, 0}};
            ::poll(p, 2, kSignalCheckMs);
            errors.drain();
        } else {
            child.waitStep(kSignalCheckMs);
        }
    }
    errors.drain();
}

}  // namespace

CommandResult runCommand(const std::string& commandLine) {
    auto& s = state();
    ChildCommand command;
    command.interpreter = s.interpreter;
    command.commandLine = commandLine;
    command.environment = childEnvironment();
    command.defaultSignals = false;
    // The command's standard error comes through a pipe, so that its words
    // can be shown on the screen too.
    ErrorOutputRelay errors;
    if (errors.open()) command.standardError = errors.writeEnd();

    // What the command leaves behind becomes our child, so that it can be
    // waited for.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    s.backend->hideWindow();
    ChildProcess child;
    const int rc = child.start(command);
    errors.closeWriteEnd();
    CommandResult result;
    if (rc != 0) {
        result.failure = (rc == ENOMEM || rc == EAGAIN) ? "Out of memory" : "Illegal function call";
    } else {
        bool passedOn = false;
        relayErrorOutputUntilExit(child, errors, passedOn);
        result.errorOutput = errors.kept();
        if (passedOn) {
            waitForTheRestOfTheGroup(child.pid());
            endOnPendingSignal();
        }
        const int status = child.waitStatus();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && access(command.interpreter.c_str(), X_OK) != 0) {
            // posix_spawn may report a missing interpreter only through the child.
            result.failure = "Illegal function call";
        } else {
            result.started = true;
            result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    s.backend->showWindow();
    return result;
}

}  // namespace kestravo::platform
