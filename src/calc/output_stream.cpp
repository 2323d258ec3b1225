#include "calc/output_stream.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace kestravo::calc {

namespace {

constexpr std::size_t kHeldBytes = 1 << 16;

}  // namespace

void OutputStream::write(std::string_view text) {
    if (stopped()) return;
    held_ += text;
    if (held_.size() >= kHeldBytes || !holdsBack()) flush();
}

bool OutputStream::flush() {
    if (stopped()) return false;
    if (held_.empty()) return true;
    const std::string outcome = send(held_);
    held_.clear();
    if (outcome == kReaderGone) readerGone_ = true;
    else failure_ = outcome;
    return !stopped();
}

std::string DescriptorStream::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EPIPE) return kReaderGone;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return "nothing written";
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return "";
}

}  // namespace kestravo::calc
