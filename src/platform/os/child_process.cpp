#include "platform/os/child_process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif

#include <atomic>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace kestravo::platform {

namespace {

// The children started and not yet waited for, as a fixed table a signal
// handler may read: a slot holds a child's pid, or 0.
constexpr int kMostChildren = 16;
std::atomic<pid_t> gRunning[kMostChildren];

void listRunning(pid_t pid) {
    for (auto& slot : gRunning) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid)) return;
    }
}

void unlistRunning(pid_t pid) {
    for (auto& slot : gRunning) {
        pid_t listed = pid;
        if (slot.compare_exchange_strong(listed, 0)) return;
    }
}

int openExitedFd(pid_t pid) {
#if defined(__linux__) && defined(SYS_pidfd_open)
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));  // -1 on an old kernel: steps only
#else
    (void)pid;
    return -1;
#endif
}

}  // namespace

ChildProcess::~ChildProcess() {
    if (running()) {
        signalGroup(SIGKILL);
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }
    forget();
}

int ChildProcess::start(const ChildCommand& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (command.standardInput >= 0) posix_spawn_file_actions_adddup2(&actions, command.standardInput, STDIN_FILENO);
    if (command.standardError >= 0) posix_spawn_file_actions_adddup2(&actions, command.standardError, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    short flags = POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&attr, 0);
    if (command.defaultSignals) {
        sigset_t defaults, none;
        sigemptyset(&defaults);
        for (int s : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, s);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setsigmask(&attr, &none);
        flags |= POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    }
    posix_spawnattr_setflags(&attr, flags);

    std::vector<std::string> words = {command.interpreter, "-c", command.commandLine};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = command.environment;
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, command.interpreter.c_str(), &actions, &attr, argv.data(),
                               env.empty() ? environ : envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return rc;
    pid_ = pid;
    reaped_ = false;
    status_ = 0;
    listRunning(pid_);
    exitedFd_ = openExitedFd(pid_);
    return 0;
}

bool ChildProcess::ended() {
    if (pid_ <= 0 || reaped_) return true;
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        reaped_ = true;
        status_ = status;
        unlistRunning(pid_);
    } else if (r < 0 && errno == ECHILD) {
        reaped_ = true;  // waited for elsewhere: nothing more to learn
        unlistRunning(pid_);
    }
    return reaped_;
}

void ChildProcess::waitStep(int timeoutMs) const {
    pollfd p{exitedFd_, POLLIN, 0};
    ::poll(&p, 1, timeoutMs);
}

void ChildProcess::signalGroup(int signal) const {
    if (pid_ > 0) ::kill(-pid_, signal);
}

void ChildProcess::forget() {
    if (pid_ > 0) unlistRunning(pid_);
    if (exitedFd_ >= 0) ::close(exitedFd_);
    exitedFd_ = -1;
}

void endRunningChildren() {
    for (auto& slot : gRunning) {
        if (const pid_t pid = slot.load()) {
            ::kill(-pid, SIGTERM);
            ::kill(-pid, SIGCONT);
        }
    }
}

}  // namespace kestravo::platform
