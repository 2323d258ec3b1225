#include "calc/part_parser.h"

#include <cerrno>
#include <cstdlib>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/plain_text.h"
#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"

namespace kestravo::calc {

namespace {

constexpr std::string_view kCustom = "CUST";

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The positions of the mixes as the menus list them, custom mix aside.
constexpr bool isCatalogueMix(int p) { return p != kCustomMixPosition; }

std::string sizeChoices() {
    std::string out;
    for (const CoreRow& row : kStandardCores) out += std::string(trimmed(row.designation)) + ", ";
    return out + std::string(kCustom);
}

std::string mixChoices(bool powerOnly) {
    std::string out;
    for (int p = powerOnly ? kLastRfPosition + 1 : 1; p <= kMixPositions; ++p) {
        if (!isCatalogueMix(p)) continue;
        const std::string name(trimmed(kMixes[p - 1].name));
        // -2 and -8 are offered once, though both lists hold them.
        if ((", " + out + ",").find(", " + name + ",") != std::string::npos) continue;
        out += (out.empty() ? "" : ", ") + name;
    }
    return powerOnly ? out : out + ", " + std::string(kCustom);
}

std::string wireChoices() { return "gauges: 10, 12, 14, … 40 AWG (even)"; }

Result<int> sizePosition(const std::string& size) {
    if (size == kCustom) return accepted(kCustomCorePosition);
    for (std::size_t i = 0; i < kStandardCores.size(); ++i)
        if (trimmed(kStandardCores[i].designation) == size) return accepted(static_cast<int>(i) + 1);
    return Result<int>::refused("no core size " + shownInput(size) + "; sizes: " + sizeChoices());
}

Result<int> mixPosition(const std::string& mix, bool powerList) {
    if (mix == kCustom) {
        if (powerList) return Result<int>::refused("the custom mix is not in the power list");
        return accepted(kCustomMixPosition);
    }
    int rf = 0, power = 0;
    for (int p = 1; p <= kMixPositions; ++p) {
        if (!isCatalogueMix(p) || trimmed(kMixes[p - 1].name) != mix) continue;
        int& found = isRfList(static_cast<float>(p)) ? rf : power;
        if (found == 0) found = p;
    }
    if (rf == 0 && power == 0) return Result<int>::refused("no mix " + shownInput(mix) + "; mixes: " + mixChoices(false));
    if (powerList) {
        if (power == 0)
            return Result<int>::refused("mix " + shownInput(mix) + " is not in the power list; power mixes: " +
                                        mixChoices(true));
        return accepted(power);
    }
    return accepted(rf != 0 ? rf : power);
}

// Optional sign, digits with an optional point, optional exponent: the
// only forms taken, so "inf", "nan" and hexadecimal are refused.
bool isDecimalNumber(std::string_view text) {
    std::size_t i = 0, digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++digits;
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

// The power of ten of a decimal number's first non-zero digit: 2 for
// "123.4", -3 for "0.0012e0", 309 for "1e309"; how large or small a number
// is that double precision cannot hold.
long decimalOrder(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view text = number.substr(e + 1);
        const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
        // An exponent past long's range is as far out as the largest.
        if (std::from_chars(first, text.data() + text.size(), exponent).ec != std::errc{})
            exponent = text.starts_with('-') ? std::numeric_limits<long>::min() / 2 : std::numeric_limits<long>::max() / 2;
    }
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t firstDigit = digits.find_first_of("123456789");
    if (firstDigit == std::string_view::npos) return std::numeric_limits<long>::min() / 2;
    const long place = firstDigit < point ? static_cast<long>(point - firstDigit) - 1
                                          : -static_cast<long>(firstDigit - point);
    return exponent + place;
}

// The number scaled by factor, as a positive single-precision value.
// text is the number alone; shown, what was typed, for the messages.
Result<float> positiveNumber(std::string_view text, double factor, std::string_view shown) {
    const std::string_view number = trimmed(text);
    const std::string quoted = quotedInput(shown);
    if (number.empty()) return Result<float>::refused("empty, a number is needed");
    const std::string upper = upperCase(number);
    if (upper.find("NAN") != std::string::npos || upper.find("INF") != std::string::npos)
        return Result<float>::refused(quoted + " is not a finite number");
    if (!isDecimalNumber(number)) return Result<float>::refused(quoted + " is not a number");
    // strtod in the C locale (the program never sets another), as the
    // WebAssembly build's library has no from_chars for floating point.
    const std::string digits(number.substr(number.front() == '+' ? 1 : 0));
    errno = 0;
    double value = std::strtod(digits.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE;
    // Beyond double precision the sign still tells a negative number.
    const bool negative = number.front() == '-';
    if (outOfRange && !negative && decimalOrder(number) > 0)
        return Result<float>::refused(quoted + " is too large for single precision");
    if (outOfRange && !negative) return Result<float>::refused(quoted + " is too small for single precision");
    value *= factor;
    if (negative || !(value > 0)) return Result<float>::refused(quoted + " must be above 0");
    const auto single = static_cast<float>(value);
    if (!std::isfinite(value) || !std::isfinite(single))
        return Result<float>::refused(quoted + " is too large for single precision");
    if (single == 0) return Result<float>::refused(quoted + " is too small for single precision");
    return accepted(single);
}

struct InductanceUnit {
    std::string_view suffix;  // as typed, upper case
    double nanohenries;
};

constexpr std::array<InductanceUnit, 5> kInductanceUnits = {{
    {"NH", 1}, {"UH", 1e3}, {"µH", 1e3}, {"μH", 1e3}, {"MH", 1e6},
}};

}  // namespace

Result<PartChoice> parsePart(std::string_view text, bool powerList) {
    const std::string part = upperCase(trimmed(text));
    const std::size_t dash = part.find('-');
    if (part.empty() || dash == std::string::npos || dash == 0 || dash + 1 == part.size())
        return Result<PartChoice>::refused(quotedInput(text) + " is not a part: write SIZE-MIX, as T50-2, " +
                                           "T106-26, CUST-2 or T50-CUST");
    const auto size = sizePosition(part.substr(0, dash));
    if (!size) return Result<PartChoice>::refused(size.refusal);
    const auto mix = mixPosition(part.substr(dash + 1), powerList);
    if (!mix) return Result<PartChoice>::refused(mix.refusal);
    return accepted(PartChoice{*size, *mix});
}

Result<int> parseWire(std::string_view text) {
    std::string wire = upperCase(trimmed(text));
    if (wire.size() > 3 && wire.ends_with("AWG")) wire = std::string(trimmed(wire.substr(0, wire.size() - 3)));
    int awg = 0;
    const auto [end, error] = std::from_chars(wire.data(), wire.data() + wire.size(), awg);
    if (wire.empty() || error != std::errc{} || end != wire.data() + wire.size())
        return Result<int>::refused(quotedInput(text) + " is not a wire gauge; " + wireChoices());
    for (int p = 1; p <= kWirePositions; ++p)
        if (gauge(static_cast<float>(p)) == static_cast<float>(awg)) return accepted(p);
    return Result<int>::refused("no wire gauge " + shownInput(wire) + "; " + wireChoices());
}

Result<float> parseInductance(std::string_view text) {
    std::string_view number = trimmed(text);
    double factor = 1;
    const std::string upper = upperCase(number);
    for (const InductanceUnit& unit : kInductanceUnits) {
        if (upper.size() > unit.suffix.size() && upper.ends_with(unit.suffix)) {
            number.remove_suffix(unit.suffix.size());
            factor = unit.nanohenries;
            break;
        }
    }
    return positiveNumber(number, factor, trimmed(text));
}

Result<float> parsePositive(std::string_view text) { return positiveNumber(text, 1, trimmed(text)); }

}  // namespace kestravo::calc
