// The printf-made shortest text, which the WebAssembly build writes every
// number with, against the library's to_chars, which the desktop writes
// them with: the same bytes for every kind of float.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/shortest_float.h"

namespace kestravo::calc::testing {
namespace {

std::string byToChars(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

TEST(ShortestFloat, PrintfMadeTextIsToCharsText) {
    std::vector<float> values = {0.0f, -0.0f, 1.0f, -1.0f, 4700.0f, 1e20f, 4.7e-9f, 12.593317f, 0.1f, 1e-5f,
                                 123456789.0f, 1e7f, 1e-4f, 0.0253f, 999.9f, 100000.0f, 1e16f, 3.4028235e38f,
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // Powers of two (where the neighbours are unevenly spaced), whole
    // numbers, decimals, and random bit patterns of every exponent.
    for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));
    for (int i = 0; i <= 100000; i += 7) values.push_back(static_cast<float>(i));
    for (int i = 1; i <= 100000; i += 13) values.push_back(static_cast<float>(i) / 1000.0f);
    std::mt19937 random(20270101);
    for (int i = 0; i < 400000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isnan(f)) values.push_back(f);
    }
    int differing = 0;
    for (const float f : values) {
        if (shortestFloatByPrintf(f) == byToChars(f)) continue;
        if (++differing <= 10) ADD_FAILURE() << byToChars(f) << " written as " << shortestFloatByPrintf(f);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kestravo::calc::testing
