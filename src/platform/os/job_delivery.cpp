#include "platform/os/job_delivery.h"

#include "platform/os/child_process.h"
#include "platform/os/error_output_relay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kestravo::platform {

namespace {

constexpr int kStepMs = 16;                // one wait step: about a frame
constexpr double kStatusWaitSeconds = 1.0;  // for the status of a command that dropped a job
constexpr long kMostNumberedFiles = 9999999;  // numbers tried before giving up

using Clock = std::chrono::steady_clock;

class Deadline {
public:
    explicit Deadline(const DeviceWait& wait)
        : wait_(wait), end_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(std::max(0.0, wait.limitSeconds)))) {}
    bool passed() const { return Clock::now() >= end_; }
    // Milliseconds to sleep in one step: at most a frame, never past the end.
    int stepMs() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now()).count();
        return static_cast<int>(std::clamp<long long>(left, 0, kStepMs));
    }
    void meanwhile() const {
        if (wait_.meanwhile) wait_.meanwhile();
    }

private:
    const DeviceWait& wait_;
    Clock::time_point end_;
};

// While a job is written, a file-size limit (SIGXFSZ) and a reader that went
// away (SIGPIPE) come back as EFBIG and EPIPE instead of ending the program.
class QuietWriteSignals {
public:
    QuietWriteSignals() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &pipe_);
        sigaction(SIGXFSZ, &ignore, &size_);
    }
    ~QuietWriteSignals() {
        sigaction(SIGPIPE, &pipe_, nullptr);
        sigaction(SIGXFSZ, &size_, nullptr);
    }
    QuietWriteSignals(const QuietWriteSignals&) = delete;
    QuietWriteSignals& operator=(const QuietWriteSignals&) = delete;

private:
    struct sigaction pipe_ {}, size_ {};
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void adopt(int fd) {
        reset();
        fd_ = fd;
    }
    // Closes it; false when the close reported an error (a delayed write).
    bool reset() {
        if (fd_ < 0) return true;
        const bool closed = ::close(fd_) == 0 || errno == EINTR;
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
};

std::string reasonFor(int error) { return std::strerror(error); }

// Written so far, and why it stopped short ("" when the whole job went out).
struct WriteOutcome {
    std::size_t written = 0;
    std::string failure;
    bool timedOut = false;
};

// Writes every byte to fd (non-blocking or not), waiting in steps while the
// device takes nothing.
WriteOutcome writeAll(int fd, std::string_view bytes, const Deadline& deadline) {
    WriteOutcome out;
    while (out.written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + out.written, bytes.size() - out.written);
        if (n > 0) {
            out.written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            out.failure = reasonFor(errno);
            return out;
        }
        if (deadline.passed()) {
            out.timedOut = true;
            out.failure = kDeviceTimeout;
            return out;
        }
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, deadline.stepMs());
        deadline.meanwhile();
    }
    return out;
}

// Opens a file for writing without blocking: a FIFO with no reader yet is
// tried again in steps until the deadline.
int openWithoutBlocking(const std::string& path, int flags, const Deadline& deadline, std::string& failure) {
    while (true) {
        const int fd = ::open(path.c_str(), flags | O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) return fd;
        if (errno == EINTR) continue;
        if (errno != ENXIO) {
            failure = reasonFor(errno);
            return -1;
        }
        if (deadline.passed()) {
            failure = kDeviceTimeout;
            return -1;
        }
        ::poll(nullptr, 0, deadline.stepMs());
        deadline.meanwhile();
    }
}

// Removes a file that was not written whole, unless it is kept.
struct RemovalUnlessKept {
    const std::string& path;
    bool keep = false;
    ~RemovalUnlessKept() {
        if (!keep) ::unlink(path.c_str());
    }
};

std::string located(const std::string& where, const std::string& reason) {
    if (reason == kDeviceTimeout) return std::string(kDeviceTimeout) + ": " + where;
    return where + ": " + reason;
}

std::string pathIn(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

std::string numberedName(const std::string& stem, long number, const std::string& extension) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%03ld", number);
    return stem + digits + extension;
}

// ---- Piping to a command ----

class Spooler {
public:
    // Starts /bin/sh -c command in a process group of its own, its standard
    // input the read end of a new pipe and its standard error relayed.
    std::string start(const std::string& command) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return reasonFor(errno);
        FileDescriptor readEnd(fds[0]);
        input_.adopt(fds[1]);
        errors_.open();
        ChildCommand child;
        child.commandLine = command;
        child.standardInput = fds[0];
        child.standardError = errors_.writeEnd();
        const int rc = child_.start(child);
        errors_.closeWriteEnd();
        if (rc != 0) return reasonFor(rc);
        ::fcntl(input_.get(), F_SETFL, ::fcntl(input_.get(), F_GETFL) | O_NONBLOCK);
        return "";
    }

    int input() const { return input_.get(); }
    void closeInput() { input_.reset(); }
    std::size_t unread() const {
        int n = 0;
        if (input_.get() < 0 || ::ioctl(input_.get(), FIONREAD, &n) != 0) return 0;
        return static_cast<std::size_t>(n);
    }

    // True once the command has ended (its status kept).
    bool ended() { return child_.ended(); }

    // Sleeps one step, passing on what the command writes on its standard
    // error meanwhile, and waking early when the command ends or, while the
    // input is open, when its reader closes it.
    void sleepStep(const Deadline& deadline) {
        pollfd p[3] = {{input_.get(), 0, 0}, {errors_.readEnd(), POLLIN, 0}, {child_.exitedFd(), POLLIN, 0}};
        ::poll(p, 3, deadline.stepMs());
        deadline.meanwhile();
    }

    // Passes on what the command wrote on its standard error so far.
    void relayErrors() { errors_.drain(); }

    bool readerGone() const {
        if (input_.get() < 0) return false;
        pollfd p{input_.get(), 0, 0};
        return ::poll(&p, 1, 0) == 1 && (p.revents & POLLERR);
    }

    int status() const { return child_.waitStatus(); }

    // The command's own last words on its standard error, "" when none.
    std::string ownReason() {
        errors_.drain();
        return errors_.lastLine();
    }

private:
    ChildProcess child_;
    FileDescriptor input_;
    ErrorOutputRelay errors_;
};

// A failure with the command's own words for it: "exited with status 1
// (lp: No default destination)".
std::string withReason(const std::string& failure, const std::string& reason) {
    return reason.empty() ? failure : failure + " (" + reason + ")";
}

std::string tookOnly(std::size_t taken, std::size_t size) {
    return "the spooler took " + std::to_string(taken) + " of " + std::to_string(size) + " bytes";
}

}  // namespace

std::string deviceMessage(const std::string& failure) {
    if (failure.rfind(kDeviceTimeout, 0) == 0) return failure;
    return "Device fault: " + failure;
}

std::string appendJob(const std::string& path, std::string_view bytes, const DeviceWait& wait) {
    const QuietWriteSignals quiet;
    const Deadline deadline(wait);
    std::string failure;
    FileDescriptor fd(openWithoutBlocking(path, O_APPEND | O_CREAT, deadline, failure));
    if (fd.get() < 0) return located(path, failure);
    struct stat st {};
    const bool regular = ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode);
    const off_t sizeBefore = regular ? st.st_size : 0;
    // Cuts a job that did not go out whole back to the file as it was.
    struct CutBack {
        int fd;
        bool active;
        off_t size;
        ~CutBack() {
            if (active && ::ftruncate(fd, size) != 0) {
            }
        }
    } cutBack{fd.get(), regular, sizeBefore};
    const WriteOutcome out = writeAll(fd.get(), bytes, deadline);
    if (!out.failure.empty()) return located(path, out.failure);
    cutBack.active = false;
    if (!fd.reset()) {
        const int error = errno;
        if (regular && ::truncate(path.c_str(), sizeBefore) != 0) {
        }
        return located(path, reasonFor(error));
    }
    return "";
}

NumberedFile saveNumberedFile(const std::string& directory, const std::string& stem, const std::string& extension,
                              std::string_view bytes, const DeviceWait& wait) {
    const QuietWriteSignals quiet;
    const Deadline deadline(wait);
    for (long n = 1; n <= kMostNumberedFiles; ++n) {
        const std::string path = pathIn(directory, numberedName(stem, n, extension));
        FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST || errno == EINTR) continue;
            return {"", located(path, reasonFor(errno))};
        }
        RemovalUnlessKept removal{path};
        const WriteOutcome out = writeAll(fd.get(), bytes, deadline);
        if (!out.failure.empty()) return {"", located(path, out.failure)};
        if (!fd.reset()) return {"", located(path, reasonFor(errno))};
        removal.keep = true;
        return {path, ""};
    }
    return {"", located(pathIn(directory, stem + "NNN" + extension), "no free number left")};
}

std::string saveWholeFile(const std::string& path, std::string_view bytes, const DeviceWait& wait) {
    const QuietWriteSignals quiet;
    const Deadline deadline(wait);
    std::string target = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        // A FIFO or a device: written straight through.
        std::string failure;
        FileDescriptor fd(openWithoutBlocking(target, 0, deadline, failure));
        if (fd.get() < 0) return located(path, failure);
        const WriteOutcome out = writeAll(fd.get(), bytes, deadline);
        if (!out.failure.empty()) return located(path, out.failure);
        return fd.reset() ? "" : located(path, reasonFor(errno));
    }
    const auto slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = directory + "." + name + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return located(path, reasonFor(errno));
    RemovalUnlessKept removal{temporary};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd.get(), exists ? (st.st_mode & 07777) : (0666 & ~mask)) != 0) {
    }
    const WriteOutcome out = writeAll(fd.get(), bytes, deadline);
    if (!out.failure.empty()) return located(path, out.failure);
    if (!fd.reset()) return located(path, reasonFor(errno));
    if (::rename(temporary.c_str(), target.c_str()) != 0) return located(path, reasonFor(errno));
    removal.keep = true;
    return "";
}

std::string pipeJob(const std::string& command, std::string_view bytes, const DeviceWait& wait) {
    if (command.empty()) return "no printer command given";
    const QuietWriteSignals quiet;
    Spooler spooler;
    // What the command says on its standard error is passed on at every
    // step, so a talkative one never waits on a full pipe for us.
    const DeviceWait relaying{wait.limitSeconds, [&] {
                                  spooler.relayErrors();
                                  if (wait.meanwhile) wait.meanwhile();
                              }};
    const Deadline deadline(relaying);
    if (std::string failure = spooler.start(command); !failure.empty()) return located(command, failure);
    const WriteOutcome out = writeAll(spooler.input(), bytes, deadline);
    if (out.timedOut) return located(command, kDeviceTimeout);
    std::size_t unread = 0;
    // Until the command has read the whole job, its input stays open, so
    // what it left unread can still be counted.
    while (true) {
        unread = spooler.unread();
        if (unread == 0 && out.failure.empty()) break;
        if (spooler.readerGone() || spooler.ended()) break;
        if (deadline.passed()) return located(command, kDeviceTimeout);
        spooler.sleepStep(deadline);
    }
    const std::size_t taken = out.written - std::min(unread, out.written);
    spooler.closeInput();
    if (taken < bytes.size()) {
        // The job is lost either way. A command that has stopped reading
        // gets a moment to end, for its status; if it runs on it is ended.
        const DeviceWait moment{std::min(kStatusWaitSeconds, wait.limitSeconds), relaying.meanwhile};
        const Deadline statusDeadline(moment);
        while (!spooler.ended() && !statusDeadline.passed()) spooler.sleepStep(statusDeadline);
        const std::string status = spooler.ended() ? waitStatusText(spooler.status()) : "";
        return located(command, withReason(tookOnly(taken, bytes.size()) + (status.empty() ? "" : ", then " + status),
                                           spooler.ownReason()));
    }
    while (!spooler.ended()) {
        if (deadline.passed()) return located(command, kDeviceTimeout);
        spooler.sleepStep(deadline);
    }
    const std::string status = waitStatusText(spooler.status());
    return status.empty() ? "" : located(command, withReason(status, spooler.ownReason()));
}

}  // namespace kestravo::platform
