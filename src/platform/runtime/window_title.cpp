// Outcomes in the window title, and failures on standard error.
#include "platform/runtime/window_title.h"

#include <cstdio>

#include "platform/os/program_name.h"
#include "platform/runtime/screen.h"

namespace kestravo::platform {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the
// byte there starts none (a Latin-1 byte of a file name, say).
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;   // no overlong forms
        if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// The text as valid UTF-8: a byte that starts no well-formed sequence shows
// as U+FFFD, one each.
std::string validUtf8(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = sequenceLength(text, i)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\uFFFD";
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string outcomeTitle(std::string_view text) {
    std::string title(kWindowTitle);
    title += " \u2014 ";
    title += validUtf8(text);
    return title;
}

void showOutcome(std::string_view text) { backend().setTitle(outcomeTitle(text), kOutcomeSeconds); }

void showFailure(std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", programName(), static_cast<int>(text.size()), text.data());
    showOutcome(text);
}

}  // namespace kestravo::platform
