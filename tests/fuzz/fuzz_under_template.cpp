// Fuzz target: any template text with any values. The output keeps every
// literal byte of the template, and each field comes out exactly as wide as
// the field, or in the overflow form that starts with "%".
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/number_format.h"

namespace {

struct Field {
    std::size_t begin, width;
};

// Fields of a template: an optional "+", then "#"s with an optional "." and
// "#"s, or "." and at least one "#".
std::vector<Field> fieldsOf(std::string_view t) {
    std::vector<Field> out;
    std::size_t i = 0;
    auto hashes = [&](std::size_t j) {
        std::size_t n = 0;
        while (j + n < t.size() && t[j + n] == '#') ++n;
        return n;
    };
    while (i < t.size()) {
        std::size_t j = i;
        if (t[j] == '+') ++j;
        std::size_t w = j - i;
        const std::size_t intDigits = hashes(j);
        if (intDigits > 0) {
            j += intDigits;
            if (j < t.size() && t[j] == '.') j += 1 + hashes(j + 1);
        } else if (j < t.size() && t[j] == '.' && hashes(j + 1) > 0) {
            j += 1 + hashes(j + 1);
        } else {
            ++i;
            continue;
        }
        w = j - i;
        out.push_back({i, w});
        i = j;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first four bytes of every 4-byte group at the front are values;
    // a zero byte separates them from the template text.
    const auto* sep = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    if (!sep) return 0;
    const std::size_t valueBytes = static_cast<std::size_t>(sep - data);
    std::vector<float> values;
    for (std::size_t k = 0; k + 4 <= valueBytes; k += 4) {
        float v;
        std::memcpy(&v, data + k, 4);
        values.push_back(std::isfinite(v) ? v : 0.0f);
    }
    const std::string_view templ(reinterpret_cast<const char*>(sep + 1), size - valueBytes - 1);
    if (templ.size() > 200) return 0;
    const auto fields = fieldsOf(templ);
    const std::string out = kestravo::underTemplate(templ, values);
    if (fields.empty() || values.empty()) return 0;
    // Each field alone is exactly as wide as the field, or longer and
    // marked with "%"; laid into the template, the fields stand between the
    // unchanged literals, and after the last value the literal up to the
    // next field or the end follows.
    const std::size_t used = std::min(values.size(), fields.size());
    std::string expected;
    std::size_t ti = 0;
    for (std::size_t f = 0; f < used; ++f) {
        expected.append(templ.substr(ti, fields[f].begin - ti));
        const std::string_view field = templ.substr(fields[f].begin, fields[f].width);
        const std::string alone = kestravo::underTemplate(field, {values[f]});
        const bool fits = alone.size() == field.size() && alone.find('%') == std::string::npos;
        const bool overflows = !alone.empty() && alone[0] == '%' && alone.size() > field.size();
        if (!fits && !overflows) std::abort();
        for (char c : alone)
            if (!(c == ' ' || c == '%' || c == '.' || c == '+' || c == '-' || c == 'E' || (c >= '0' && c <= '9')))
                std::abort();
        expected.append(alone);
        ti = fields[f].begin + fields[f].width;
    }
    const std::size_t tailEnd = used < fields.size() ? fields[used].begin : templ.size();
    expected.append(templ.substr(ti, tailEnd - ti));
    if (out != expected) std::abort();
    return 0;
}
