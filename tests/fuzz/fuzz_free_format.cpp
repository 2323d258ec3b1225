// Fuzz target: free format of any single-precision value. Finite values
// print as a sign position, digits with at most one point and an optional
// exponent, and a trailing blank; never "nan", never "inf".
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    float x;
    std::memcpy(&x, data, 4);
    if (!std::isfinite(x)) return 0;
    const std::string s = kestravo::freeFormat(x);
    if (s.size() < 3 || s.size() > 15) std::abort();
    if (s[0] != ' ' && s[0] != '-') std::abort();
    if (s.back() != ' ') std::abort();
    int points = 0;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') ++points;
        else if (!(c >= '0' && c <= '9') && c != 'E' && c != '+' && c != '-') std::abort();
    }
    if (points > 1) std::abort();
    // The text reads back as the value to seven significant digits.
    const double back = std::strtod(s.c_str(), nullptr);
    if (std::fabs(back - x) > std::fabs(x) * 1e-6 + 1e-45) std::abort();
    return 0;
}
