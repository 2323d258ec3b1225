// Running a command line through the command interpreter and waiting for it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/ending_signals.h"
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
void passOnEndingSignal(pid_t pid, bool& passedOn) {
    if (const int signal = pendingEndingSignal(); signal && !passedOn) {
        ::kill(-pid, signal);
        passedOn = true;
    }
}

// Waits for the command, passing an ending signal on meanwhile.
int waitForCommand(pid_t pid, bool& passedOn) {
    const int exited = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));  // -1 on an old kernel: steps only
    int status = 0;
    while (true) {
        passOnEndingSignal(pid, passedOn);
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) break;
        pollfd p{exited, POLLIN, 0};
        ::poll(&p, 1, kSignalCheckMs);
    }
    if (exited >= 0) ::close(exited);
    return status;
}

// After a signal was passed on, the programs the shell started are waited
// for too: they are ours once the shell has gone.
void waitForTheRestOfTheGroup(pid_t pid) {
    while (waitpid(-pid, nullptr, 0) > 0 || errno == EINTR) {
    }
}

constexpr std::size_t kKeptErrorOutput = 4096;  // bytes of the command's standard error kept for the caller

// Passes on what the command writes to standard error as it comes, keeping
// the last part of it, until the command has ended and the pipe is empty.
// A child of the command that outlives it and keeps the pipe open (a
// spooler started by the designer) does not hold the wait.
int relayErrorOutputUntilExit(pid_t pid, int pipeFd, std::string& kept, bool& passedOn) {
    int status = 0;
    bool exited = false, open = true;
    while (!exited || open) {
        if (!exited) passOnEndingSignal(pid, passedOn);
        if (open) {
            pollfd p{pipeFd, POLLIN, 0};
            const int ready = ::poll(&p, 1, exited ? 0 : kSignalCheckMs);
            if (ready > 0) {
                char buf[1024];
                const ssize_t n = ::read(pipeFd, buf, sizeof buf);
                if (n > 0) {
                    for (ssize_t done = 0; done < n;) {
                        const ssize_t w = ::write(STDERR_FILENO, buf + done, static_cast<std::size_t>(n - done));
                        if (w <= 0 && errno != EINTR) break;
                        done += w > 0 ? w : 0;
                    }
                    kept.append(buf, static_cast<std::size_t>(n));
                    if (kept.size() > kKeptErrorOutput) kept.erase(0, kept.size() - kKeptErrorOutput);
                    continue;
                }
                if (n == 0 || errno != EINTR) open = false;
            } else if (ready == 0 && exited) {
                open = false;  // drained; what holds it open now is not the command
            }
        }
        if (!exited && !open) {
            status = waitForCommand(pid, passedOn);
            exited = true;
        } else if (!exited) {
            const pid_t r = waitpid(pid, &status, WNOHANG);
            exited = r == pid || (r < 0 && errno != EINTR);
        }
    }
    return status;
}

}  // namespace

CommandResult runCommand(const std::string& commandLine) {
    auto& s = state();
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string shell = s.interpreter, dashC = "-c", cmd = commandLine;
    char* argv[] = {shell.data(), dashC.data(), cmd.data(), nullptr};

    // The command's standard error comes through a pipe, so that its words
    // can be shown on the screen too.
    int errorPipe[2] = {-1, -1};
    const bool piped = ::pipe2(errorPipe, O_CLOEXEC) == 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (piped) posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);

    // The command gets a process group of its own, so a signal can be passed
    // to everything it starts, and what it leaves behind becomes our child.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    s.backend->hideWindow();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, shell.c_str(), &actions, &attr, argv, envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (piped) ::close(errorPipe[1]);
    CommandResult result;
    if (rc != 0) {
        if (piped) ::close(errorPipe[0]);
        result.failure = (rc == ENOMEM || rc == EAGAIN) ? "Out of memory" : "Illegal function call";
    } else {
        bool passedOn = false;
        const int status = piped ? relayErrorOutputUntilExit(pid, errorPipe[0], result.errorOutput, passedOn)
                                 : waitForCommand(pid, passedOn);
        if (piped) ::close(errorPipe[0]);
        if (passedOn) {
            waitForTheRestOfTheGroup(pid);
            endOnPendingSignal();
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && access(shell.c_str(), X_OK) != 0) {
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
