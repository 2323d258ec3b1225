// What a child process writes on its standard error, passed on to ours as it
// comes, its last part kept for the caller: the spooler's or the shell's own
// words for a failure ("lp: No default destination").
//
//   ErrorOutputRelay errors;
//   errors.open();
//   child.start({..., .standardError = errors.writeEnd()});
//   errors.closeWriteEnd();
//   while (!child.ended()) errors.relay(16);
//   errors.drain();
//   const std::string reason = errors.lastLine();
#pragma once

#include <cstddef>
#include <string>

namespace kestravo::platform {

class ErrorOutputRelay {
public:
    static constexpr std::size_t kKeptBytes = 4096;

    ErrorOutputRelay() = default;
    ~ErrorOutputRelay();
    ErrorOutputRelay(const ErrorOutputRelay&) = delete;
    ErrorOutputRelay& operator=(const ErrorOutputRelay&) = delete;

    // Makes the pipe; false when it could not be made (the child then keeps
    // our standard error, and nothing is kept).
    bool open();
    // The end the child writes to (-1 without a pipe); closed here once the
    // child has it.
    int writeEnd() const { return writeFd_; }
    void closeWriteEnd();
    // The end read here, to poll beside other things; -1 once closed.
    int readEnd() const { return readFd_; }

    // Passes on what the child wrote, waiting at most timeoutMs for the
    // first of it; false once the pipe is closed and empty.
    bool relay(int timeoutMs);
    // Passes on what is there without waiting, until nothing is. Something
    // the child started that keeps the pipe open does not hold it.
    void drain();

    // The last kKeptBytes bytes written.
    const std::string& kept() const { return kept_; }
    // The last line with any text in it, without its line end and blanks
    // around it; "" when none.
    std::string lastLine() const;

private:
    void closeReadEnd();

    int readFd_ = -1;
    int writeFd_ = -1;
    std::string kept_;
};

}  // namespace kestravo::platform
