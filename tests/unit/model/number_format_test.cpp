/*
 * Checks, character for character, the text that freeFormat and underTemplate produce for
 * single-precision numbers. Tables of cases pair an input with its exact expected text, and two
 * parameterised tests run one case at a time, so a new case needs a table entry but no new test
 * body. The groups split by rule: plain or exponent form for free printing; fitting, signed,
 * rounded and overflowing fields, then surrounding text and several fields, for templates. A last
 * test compares two ways of passing the values.
 */
#include "model/number_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestravo {
namespace {

struct FreeCase {
    // Integer constants in the braces must convert to float exactly, or the narrowing rule stops
    // the build: 12345678 lies below 2^24 = 16777216 and is even, so it fits.
    float value;
    const char* expected;
};

class FreeFormat : public testing::TestWithParam<FreeCase> {};

TEST_P(FreeFormat, PrintsSevenDigitsWithSignPositionAndTrailingBlank) {
    EXPECT_EQ(freeFormat(GetParam().value), GetParam().expected);
}

// The plain form holds while the rounded digits end no later than the seventh decimal place:
// .0001234 ends exactly there. A positive number has a blank where the minus would stand, and no
// zero precedes a bare point.
INSTANTIATE_TEST_SUITE_P(PlainForm, FreeFormat,
                         testing::Values(FreeCase{400, " 400 "}, FreeCase{100, " 100 "},
                                         FreeCase{0.05f, " .05 "}, FreeCase{-3.5f, "-3.5 "},
                                         FreeCase{-0.5f, "-.5 "}, FreeCase{12.5663605f, " 12.56636 "},
                                         FreeCase{0.0001234f, " .0001234 "},
                                         // Last digit exactly seven places after the point.
                                         FreeCase{1e-7f, " .0000001 "},
                                         // Rounds up to seven digits, still without exponent.
                                         FreeCase{1234567.5f, " 1234568 "}));

// Negative zero has its sign bit set but must still print a blank in the sign position.
INSTANTIATE_TEST_SUITE_P(Zero, FreeFormat, testing::Values(FreeCase{0, " 0 "}, FreeCase{-0.0f, " 0 "}));

// Too many places, not just a small size, bring on the exponent: 1.5e-7 would need eight places as
// .00000015, while the smaller 1e-7 needs seven and stays plain. The mantissa keeps up to seven
// digits without trailing zeros, and the exponent has a sign and two digits. The last two cases
// are the largest float and the smallest subnormal one.
INSTANTIATE_TEST_SUITE_P(ExponentForm, FreeFormat,
                         testing::Values(FreeCase{1e7f, " 1E+07 "}, FreeCase{12345678, " 1.234568E+07 "},
                                         FreeCase{0.00001234f, " 1.234E-05 "},
                                         FreeCase{1.5e-7f, " 1.5E-07 "},
                                         // Nearest single value is 10 000 000.
                                         FreeCase{9999999.5f, " 1E+07 "},
                                         FreeCase{-12345678, "-1.234568E+07 "},
                                         FreeCase{3.4028235e38f, " 3.402823E+38 "},
                                         FreeCase{1.4e-45f, " 1.401298E-45 "}));

struct TemplateCase {
    const char* templ;
    // Braces around one number give a one-element list: {10} is the value 10, not ten zeros,
    // because the initializer-list constructor wins.
    std::vector<float> values;
    const char* expected;
};

class UnderTemplate : public testing::TestWithParam<TemplateCase> {};

TEST_P(UnderTemplate, LaysValuesIntoFields) {
    const TemplateCase& c = GetParam();
    // The template goes into the message because GoogleTest shows a struct without a printer of
    // its own as raw bytes.
    EXPECT_EQ(underTemplate(c.templ, c.values), c.expected) << "template \"" << c.templ << "\"";
}

// A field is as wide as its # signs plus its point, and shorter numbers are padded on the left. A
// leading 0 appears only if an integer position is left for it, so 0.025 in .### gives .025 but
// 0.05 in #.### gives 0.050.
INSTANTIATE_TEST_SUITE_P(
    FittingValues, UnderTemplate,
    testing::Values(TemplateCase{"###.###", {12.3456f}, " 12.346"}, TemplateCase{"###.###", {0.5f}, "  0.500"},
                    TemplateCase{"###.###", {-0.5f}, " -0.500"}, TemplateCase{"######.#", {12.5933f}, "    12.6"},
                    TemplateCase{"##.####", {0.1019f}, " 0.1019"},
                    TemplateCase{"###.######", {0.0247853f}, "  0.024785"},
                    TemplateCase{"#.###", {0.05f}, "0.050"}, TemplateCase{".###", {0.025f}, ".025"},
                    // The sign takes the only integer position, leaving no room for the 0.
                    TemplateCase{"#.###", {-0.5f}, "-.500"}, TemplateCase{"##", {10}, "10"},
                    TemplateCase{"####", {0}, "   0"}, TemplateCase{"####", {0.3f}, "   0"},
                    TemplateCase{"#.###", {0}, "0.000"}, TemplateCase{".###", {0}, ".000"},
                    // A point with no decimal positions still belongs to the field.
                    TemplateCase{"##.", {7.6f}, " 8."}));

// The plus adds one position to the field and moves right to stand against the number: 17 in
// +###.# fills six characters as " +17.0". Zero counts as positive, and a negative value shows its
// minus in place of the plus.
INSTANTIATE_TEST_SUITE_P(LeadingPlus, UnderTemplate,
                         testing::Values(TemplateCase{"+###.#", {280}, "+280.0"},
                                         TemplateCase{"+###.#", {17}, " +17.0"},
                                         TemplateCase{"+###.#", {0}, "  +0.0"},
                                         TemplateCase{"+###.#", {-5}, "  -5.0"},
                                         TemplateCase{"+.##", {0.5f}, "+.50"}));

// Half away from zero on the exact single value's expansion, not on its
// shortest decimal spelling.
INSTANTIATE_TEST_SUITE_P(Rounding, UnderTemplate,
                         testing::Values(TemplateCase{"#.##", {0.125f}, "0.13"},
                                         TemplateCase{"#.##", {2.675f}, "2.67"},
                                         TemplateCase{"####", {12.5f}, "  13"},
                                         TemplateCase{".###", {0.0004f}, ".000"},
                                         TemplateCase{".###", {0.0005f}, ".001"}));

// A number too wide for its field prints whole after a %, decimals kept. The minus needs a
// position too, so -123.4 does not fit three. Width is judged after rounding: 9.9996 becomes
// 10.000 and no longer fits #.###.
INSTANTIATE_TEST_SUITE_P(
    Overflow, UnderTemplate,
    testing::Values(TemplateCase{"###.###", {1234.5f}, "%1234.500"},
                    TemplateCase{"###.###", {-123.4f}, "%-123.400"}, TemplateCase{".###", {1.25f}, "%1.250"},
                    TemplateCase{"#.###", {9.9996f}, "%10.000"},
                    TemplateCase{"####.###", {12345.6f}, "%12345.600"},
                    // Four positions short is the widest that still prints in full.
                    TemplateCase{"#.###", {12345}, "%12345.000"}));

// Five or more positions short switches to an exponent. One integer position, if there is one, is
// set aside for the sign, and the rest hold digits: -12345678 in ###.## leaves two, giving
// -12.35E+06. With #.### none are left, so 123456 becomes 0.123E+06, the spare position taking the
// 0.
INSTANTIATE_TEST_SUITE_P(OverflowExponent, UnderTemplate,
                         testing::Values(TemplateCase{"#.###", {123456}, "%0.123E+06"},
                                         TemplateCase{"#.###", {-123456}, "%-.123E+06"},
                                         TemplateCase{"###.##", {-12345678}, "%-12.35E+06"},
                                         TemplateCase{"##", {1234567}, "%1E+06"},
                                         TemplateCase{".###", {1234567}, "%.123E+07"},
                                         // One digit from 1 499 999.5, not from its rounding to 1 500 000.
                                         TemplateCase{"#.", {1499999.5f}, "%1.E+06"}));

// A plus belongs to a field only when it directly precedes it, so those in "+/-" and "+ ##" stay
// text, as does the point in "PERM.", which touches no #. Characters outside ASCII must pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    LiteralText, UnderTemplate,
    testing::Values(TemplateCase{"TURNS = ######.#  360°", {12.59f}, "TURNS =     12.6  360°"},
                    TemplateCase{"+/-.###", {0.025f}, "+/-.025"}, TemplateCase{"+ ##", {5}, "+  5"},
                    TemplateCase{"PERM. µo  =  ###.# ", {10}, "PERM. µo  =   10.0 "},
                    TemplateCase{"Tc ppm/°c = +###.#  ", {280}, "Tc ppm/°c = +280.0  "},
                    TemplateCase{"###.###### Ω", {0.0247853f}, "  0.024785 Ω"},
                    TemplateCase{"A² = ##.#### cm", {0.1207417f}, "A² =  0.1207 cm"}));

// Values fill fields from left to right, and text after the last filled field prints up to the
// next field or the end. The template is not repeated for surplus values: {1, 2} in ## prints just
// the 1.
INSTANTIATE_TEST_SUITE_P(SeveralFields, UnderTemplate,
                         testing::Values(TemplateCase{"## AWG  ####", {24, 39.6597f}, "24 AWG    40"},
                                         TemplateCase{"A ## B ## C", {5, 6}, "A  5 B  6 C"},
                                         // Stops before the first field no value reached.
                                         TemplateCase{"A ## B ## C", {5}, "A  5 B "},
                                         TemplateCase{"A ## B ## C", {}, "A "},
                                         TemplateCase{"##", {1, 2}, " 1"},
                                         TemplateCase{"no field", {1}, "no field"}));

// The parameterised cases pass a std::vector; here a braced list written in the call and a plain
// array must give the same text.
TEST(UnderTemplateList, MatchesTheSpanForm) {
    const float values[] = {24, 39.6597f};
    EXPECT_EQ(underTemplate("## AWG  ####", {24, 39.6597f}), underTemplate("## AWG  ####", values));
}

}  // namespace
}  // namespace kestravo
