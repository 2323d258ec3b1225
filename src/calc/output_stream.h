// Where the command line's results and messages go: a file descriptor
// (standard output, standard error) or, for tests, a string. Writing to a
// reader that has gone (a closed pipe) ends the output quietly; any other
// failure (a full disk) is kept to be reported.
#pragma once

#include <string>
#include <string_view>

namespace kestravo::calc {

class OutputStream {
public:
    virtual ~OutputStream() = default;
    void write(std::string_view text);
    // Sends what is held back; false when writing failed or the reader went.
    bool flush();
    // The reader has gone: nothing more is written, and that is no fault.
    bool readerGone() const { return readerGone_; }
    // Why writing failed, "" when it did not (a gone reader is no failure).
    const std::string& failure() const { return failure_; }
    bool stopped() const { return readerGone_ || !failure_.empty(); }

protected:
    // Whether output waits in a buffer until there is enough of it.
    virtual bool holdsBack() const { return true; }
    // Writes all of the bytes or reports why not: "" on success,
    // kReaderGone for a closed pipe, else the reason.
    virtual std::string send(std::string_view bytes) = 0;
    static constexpr const char* kReaderGone = "reader gone";

private:
    std::string held_;
    bool readerGone_ = false;
    std::string failure_;
};

// Unbuffered output (for messages) holds nothing back.
class DescriptorStream : public OutputStream {
public:
    DescriptorStream(int fd, bool buffered) : fd_(fd), buffered_(buffered) {}
protected:
    bool holdsBack() const override { return buffered_; }
    std::string send(std::string_view bytes) override;

private:
    int fd_;
    bool buffered_;
};

class StringStream : public OutputStream {
public:
    std::string text;

protected:
    std::string send(std::string_view bytes) override {
        text += bytes;
        return "";
    }
};

}  // namespace kestravo::calc
