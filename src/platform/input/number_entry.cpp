#include "platform/input/number_entry.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kestravo::platform {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar and returns the text in the form strtof reads
// (exponent letter E), or nothing.
std::optional<std::string> normalise(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    while (n > i && t[n - 1] == ' ') --n;
    if (i == n) return std::string("0");
    std::string out;
    if (t[i] == '+' || t[i] == '-') out.push_back(t[i++]);
    std::size_t digits = 0;
    while (i < n && isDigit(t[i])) out.push_back(t[i++]), ++digits;
    if (i < n && t[i] == '.') {
        out.push_back(t[i++]);
        while (i < n && isDigit(t[i])) out.push_back(t[i++]), ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        out.push_back('E');
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) out.push_back(t[i++]);
        std::size_t expDigits = 0;
        while (i < n && isDigit(t[i])) out.push_back(t[i++]), ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    return out;
}

}  // namespace

std::optional<float> parseNumber(std::string_view text) {
    const auto normal = normalise(text);
    if (!normal) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(normal->c_str(), &end);
    if (end != normal->c_str() + normal->size() || !std::isfinite(v)) return std::nullopt;
    if (errno == ERANGE && std::fabs(v) > 1.0f) return std::nullopt;  // overflow; underflow reads as 0
    return v;
}

}  // namespace kestravo::platform
