#include "calc/shortest_float.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kestravo::calc {

std::string shortestFloat(float value) {
    std::string out;
    appendShortestFloat(out, value);
    return out;
}

#ifndef __EMSCRIPTEN__
void appendShortestFloat(std::string& out, float value) {
    std::array<char, 32> text{};
    // Without a format, to_chars writes the shortest text that round-trips.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    out.append(text.data(), end);
}
#else
// The WebAssembly build's library has no floating-point to_chars.
void appendShortestFloat(std::string& out, float value) { out += shortestFloatByPrintf(value); }
#endif

namespace {

// The fewest significant digits that read back as the value, and the
// decimal exponent of the first: 4700 is {"47", 3}.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The candidate k·10^scale, if it reads back as the value.
bool readsBackAs(long long k, int scale, float value) {
    const std::string text = std::to_string(k) + "e" + std::to_string(scale);
    return std::strtof(text.c_str(), nullptr) == value;
}

Digits digitsOf(long long k, int scale) {
    Digits d{std::to_string(k), 0};
    d.exponent = scale + static_cast<int>(d.digits.size()) - 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// For each count of digits from one up, the correctly rounded decimal and
// its two neighbours (near a power of two the values that read back lie
// more on one side): the first count with one that reads back gives the
// one closest to the value.
Digits shortestDigits(float value) {
    std::array<char, 48> text{};
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(text.data(), text.size(), "%.*e", precision, static_cast<double>(value));
        const std::string t(text.data());
        const std::size_t e = t.find('e');
        std::string mantissa;
        for (std::size_t i = 0; i < e; ++i)
            if (t[i] != '.') mantissa += t[i];
        const long long rounded = std::stoll(mantissa);
        const int scale = std::atoi(t.c_str() + e + 1) - precision;
        // printf rounds to the nearest (ties to even): where that reads
        // back it is the closest of all.
        if (readsBackAs(rounded, scale, value)) return digitsOf(rounded, scale);
        std::optional<long long> best;
        for (const long long k : {rounded - 1, rounded + 1}) {
            if (k <= 0 || !readsBackAs(k, scale, value)) continue;
            const auto distance = [&](long long c) {
                return std::fabs(std::stod(std::to_string(c) + "e" + std::to_string(scale)) - static_cast<double>(value));
            };
            if (!best || distance(k) < distance(*best)) best = k;
        }
        if (best) return digitsOf(*best, scale);
    }
    return {};  // nine digits always read back
}

std::string scientificForm(const Digits& d) {
    std::string s = d.digits.substr(0, 1);
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    s += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) s += "0";
    return s + std::to_string(magnitude);
}

// A whole number is written with its exact digits, as printf's %.0f does,
// not the shortest digits padded with zeros (to_chars writes 123456792).
std::string fixedForm(const Digits& d, float value) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 >= n) {
        std::array<char, 64> text{};
        std::snprintf(text.data(), text.size(), "%.0f", static_cast<double>(value));
        return text.data();
    }
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

}  // namespace

// As to_chars without a format: the shortest digits that round-trip, in
// fixed or scientific notation, whichever is shorter (fixed on a tie).
std::string shortestFloatByPrintf(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const Digits d = shortestDigits(std::fabs(value));
    const std::string fixed = fixedForm(d, std::fabs(value)), scientific = scientificForm(d);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace kestravo::calc
