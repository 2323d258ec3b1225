#include "model/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace kestravo {

namespace {

// Significant digits of the decimal expansion every conversion starts from.
constexpr int kExpansionDigits = 16;
// Significant digits of the free format.
constexpr int kFreeDigits = 7;
// A field may be short of room by this many positions and still print its
// digits in full behind the "%" mark; beyond that it switches to an exponent.
constexpr int kOverflowSlack = 4;

// The magnitude as 0.d1 d2 ... dn × 10^exponent, digits without trailing
// zeros and d1 non-zero; zero is the digit "0" with exponent 0.
struct Expansion {
    std::array<char, kExpansionDigits> digits{'0'};
    int count = 1;
    int exponent = 0;
    bool negative = false;

    bool isZero() const { return count == 1 && digits[0] == '0'; }
    // Digit i (0-based) of the expansion, zeros beyond its end.
    char digitAt(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
    // The digits from index i on.
    std::string_view digitsFrom(int i) const { return {digits.data() + i, static_cast<std::size_t>(count - i)}; }
};

void dropTrailingZeros(Expansion& e) {
    while (e.count > 1 && e.digits[e.count - 1] == '0') --e.count;
}

void setZero(Expansion& e) {
    e.digits[0] = '0';
    e.count = 1;
    e.exponent = 0;
}

// A float converts exactly to double, and the C library rounds that exact
// value correctly to the requested digits, so the text is the exact value's
// 16-digit expansion.
Expansion expand(float x) {
    Expansion e;
    e.negative = x < 0;
    if (x == 0) return e;
    // A float is exactly a double, and to_chars rounds that exact value
    // correctly: text is "d.ddddddddddddddde±XX".
    char text[40];
    const double magnitude = std::fabs(static_cast<double>(x));
#if defined(__cpp_lib_to_chars)
    const auto r = std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::scientific,
                                 kExpansionDigits - 1);
    *r.ptr = '\0';
#else
    // Without a floating-point to_chars (the WebAssembly build's C++ library)
    // the C library's printf gives the same correctly rounded text.
    std::snprintf(text, sizeof text, "%.*e", kExpansionDigits - 1, magnitude);
#endif
    e.digits[0] = text[0];
    std::memcpy(e.digits.data() + 1, text + 2, kExpansionDigits - 1);
    e.count = kExpansionDigits;
    e.exponent = std::atoi(text + kExpansionDigits + 2) + 1;
    dropTrailingZeros(e);
    return e;
}

// Keeps k significant digits, rounding half away from zero on the expansion.
// With k = 0 only the rounding of d1 into the position before it remains;
// with k < 0 the value lies wholly below the last kept position.
void roundToDigits(Expansion& e, int k) {
    if (e.isZero() || k >= e.count) return;
    if (k < 0) {
        setZero(e);
        return;
    }
    const bool up = e.digits[k] >= '5';
    e.count = k;
    if (up) {
        int i = k - 1;
        while (i >= 0 && e.digits[i] == '9') e.digits[i--] = '0';
        if (i >= 0) {
            ++e.digits[i];
        } else {
            e.digits[0] = '1';
            e.count = 1;
            ++e.exponent;
        }
    }
    if (e.count == 0) {
        setZero(e);
        return;
    }
    dropTrailingZeros(e);
}

void appendExponent(std::string& out, int exponent) {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out.append(text, static_cast<std::size_t>(length));
}

// Infinities and NaNs never come out of the calculations; should one reach
// the screen it still reads as a word rather than as a number.
std::string_view nonFiniteWord(float x) { return std::isnan(x) ? "NAN" : "INF"; }

void appendFreeFormBody(std::string& out, const Expansion& e) {
    if (e.isZero()) {
        out += '0';
        return;
    }
    const int n = e.count;
    const int E = e.exponent;
    if (E > kFreeDigits || E - n < -kFreeDigits) {
        out += e.digits[0];
        if (n > 1) out.append(1, '.').append(e.digitsFrom(1));
        appendExponent(out, E - 1);
    } else if (E <= 0) {
        out.append(1, '.').append(static_cast<std::size_t>(-E), '0').append(e.digitsFrom(0));
    } else {
        for (int i = 0; i < E; ++i) out += e.digitAt(i);
        if (n > E) out.append(1, '.').append(e.digitsFrom(E));
    }
}

// One numeric field of a template.
struct Field {
    bool plus = false;      // leading "+": non-negative values show "+"
    int integerPlaces = 0;  // "#" before the point, plus one for a leading "+"
    bool hasPoint = false;
    int decimals = 0;
    std::size_t length = 0;  // bytes of the template the field spans
};

int countHashes(std::string_view t, std::size_t from) {
    std::size_t i = from;
    while (i < t.size() && t[i] == '#') ++i;
    return static_cast<int>(i - from);
}

bool startsDecimalField(std::string_view t, std::size_t i) {
    return i + 1 < t.size() && t[i] == '.' && t[i + 1] == '#';
}

// The field that starts at byte i, if one does.
std::optional<Field> fieldAt(std::string_view t, std::size_t i) {
    Field f;
    std::size_t j = i;
    if (t[j] == '+') {
        const bool numeric = (j + 1 < t.size() && t[j + 1] == '#') || startsDecimalField(t, j + 1);
        if (!numeric) return std::nullopt;
        f.plus = true;
        ++j;
    }
    if (t[j] == '#') {
        const int hashes = countHashes(t, j);
        j += hashes;
        f.integerPlaces = hashes;
        if (j < t.size() && t[j] == '.') {
            f.hasPoint = true;
            f.decimals = countHashes(t, j + 1);
            j += 1 + f.decimals;
        }
    } else if (startsDecimalField(t, j)) {
        f.hasPoint = true;
        f.decimals = countHashes(t, j + 1);
        j += 1 + f.decimals;
    } else {
        return std::nullopt;
    }
    if (f.plus) ++f.integerPlaces;
    f.length = j - i;
    return f;
}

// The point and the decimals: decimal place j holds the expansion digit
// whose place value is 10^-j.
void appendDecimals(std::string& out, const Field& f, const Expansion& e) {
    if (!f.hasPoint) return;
    out += '.';
    for (int j = 1; j <= f.decimals; ++j) out += e.digitAt(e.exponent - 1 + j);
}

// A value far too wide for its field: "%", the sign, and a mantissa that
// fills the field's positions less one, with a two-digit exponent.
void appendOverflowExponentForm(std::string& out, const Field& f, Expansion e, char sign) {
    int mantissaIntegers = std::max(f.integerPlaces - 1, 0);
    const int significant = std::max(mantissaIntegers + f.decimals, 1);
    // A field with no room at all still shows its one digit.
    if (mantissaIntegers + f.decimals == 0) mantissaIntegers = 1;
    roundToDigits(e, significant);
    out += '%';
    if (sign != ' ') out += sign;
    if (f.integerPlaces == 1 && mantissaIntegers == 0 && sign == ' ') out += '0';
    for (int i = 0; i < mantissaIntegers; ++i) out += e.digitAt(i);
    if (f.hasPoint) {
        out += '.';
        for (int j = 0; j < f.decimals; ++j) out += e.digitAt(mantissaIntegers + j);
    }
    appendExponent(out, e.exponent - mantissaIntegers);
}

void appendField(std::string& out, const Field& f, float x) {
    if (!std::isfinite(x)) {
        out.append(x < 0 ? "%-" : "%").append(nonFiniteWord(x));
        return;
    }
    const Expansion exact = expand(x);
    const char sign = exact.negative ? '-' : (f.plus ? '+' : ' ');
    const int signPlaces = sign == ' ' ? 0 : 1;
    Expansion e = exact;
    roundToDigits(e, e.exponent + f.decimals);
    const int integers = std::max(e.exponent, 0);
    const int needed = integers + signPlaces;
    if (needed > f.integerPlaces + kOverflowSlack) {
        // Rounded afresh from the expansion, not from the field's rounding.
        appendOverflowExponentForm(out, f, exact, sign);
        return;
    }

    bool zeroBeforePoint = false;
    if (needed <= f.integerPlaces) {
        int blanks = f.integerPlaces - needed;
        // A value below one shows "0." when the field has room for it.
        if (e.exponent <= 0 && blanks >= 1) {
            zeroBeforePoint = true;
            --blanks;
        }
        out.append(static_cast<std::size_t>(blanks), ' ');
    } else {
        out += '%';
    }
    if (sign != ' ') out += sign;
    if (zeroBeforePoint) out += '0';
    for (int i = 0; i < integers; ++i) out += e.digitAt(i);
    appendDecimals(out, f, e);
}

// Copies literal bytes from pos up to the next field and returns that field,
// or copies the rest of the template and returns nothing.
std::optional<Field> copyLiteralToField(std::string_view t, std::size_t& pos, std::string& out) {
    while (pos < t.size()) {
        if (auto f = fieldAt(t, pos)) return f;
        out += t[pos++];
    }
    return std::nullopt;
}

}  // namespace

std::string freeFormat(float x) {
    std::string out(1, std::signbit(x) && x != 0 && !std::isnan(x) ? '-' : ' ');
    if (!std::isfinite(x)) {
        out.append(nonFiniteWord(x));
    } else {
        Expansion e = expand(x);
        roundToDigits(e, kFreeDigits);
        appendFreeFormBody(out, e);
    }
    out += ' ';
    return out;
}

std::string underTemplate(std::string_view templ, std::span<const float> values) {
    std::string out;
    std::size_t pos = 0;
    for (float value : values) {
        const auto field = copyLiteralToField(templ, pos, out);
        if (!field) return out;
        appendField(out, *field, value);
        pos += field->length;
    }
    copyLiteralToField(templ, pos, out);
    return out;
}

std::string underTemplate(std::string_view templ, std::initializer_list<float> values) {
    return underTemplate(templ, std::span<const float>(values.begin(), values.size()));
}

}  // namespace kestravo
