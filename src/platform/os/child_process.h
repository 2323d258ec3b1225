// A command line run through a shell as a child process, in a process group
// of its own, so that a signal reaches everything it starts: the printer's
// spooler and the splash's designer both start this way.
//
//   ChildProcess child;
//   if (const int error = child.start({"/bin/sh", "lp -d Office", job.readEnd(), errors.writeEnd()}))
//       return std::strerror(error);
//   while (!child.ended()) child.waitStep(16);
//
// Every child that has been started and not yet waited for is listed, so
// that a program that must end at once (a lost display) can end them too
// with endRunningChildren, which is safe to call from a signal handler.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kestravo::platform {

struct ChildCommand {
    std::string interpreter = "/bin/sh";  // run as: interpreter -c commandLine
    std::string commandLine;
    int standardInput = -1;  // becomes the child's standard input; -1 keeps ours
    int standardError = -1;  // becomes the child's standard error; -1 keeps ours
    // The child's whole environment, "NAME=value" each; empty keeps ours.
    std::vector<std::string> environment;
    // The usual dispositions of the signals a program may ignore or catch
    // (SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP, SIGQUIT) and no signal
    // blocked, whatever ours are.
    bool defaultSignals = true;
};

class ChildProcess {
public:
    ChildProcess() = default;
    // A child still running when its owner goes is ended, with everything
    // it started, and waited for.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts the command; 0 or the error number of the failure (ENOMEM,
    // EAGAIN, ENOENT, ...).
    int start(const ChildCommand& command);

    pid_t pid() const { return pid_; }
    bool running() const { return pid_ > 0 && !reaped_; }
    // True once the child has ended; its wait status is then kept.
    bool ended();
    int waitStatus() const { return status_; }
    // Sleeps at most timeoutMs, waking early when the child ends.
    void waitStep(int timeoutMs) const;
    // Readable once the child has ended, to poll beside other things; -1
    // where the system has no such descriptor (then poll in steps).
    int exitedFd() const { return exitedFd_; }
    // Sends the signal to the child's whole process group.
    void signalGroup(int signal) const;

private:
    void forget();

    pid_t pid_ = -1;
    int exitedFd_ = -1;  // a pidfd, readable once the child ended; -1 where there is none
    bool reaped_ = false;
    int status_ = 0;
};

// Sends SIGTERM to the process group of every child started and not yet
// waited for. Async-signal-safe.
void endRunningChildren();

// "exited with status 3", "killed by signal 9", or "" for an exit with 0.
std::string waitStatusText(int status);

}  // namespace kestravo::platform
