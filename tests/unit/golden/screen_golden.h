// Whole-screen golden pictures: the surface compared pixel for pixel with a
// 4-bit palette PNG under tests/golden.
//
// A missing golden fails and writes the screen as NAME.png, to be looked at
// and committed. A mismatch fails, names the first differing pixel and the
// box around all of them, and writes NAME-ACTUAL.png (the screen now) and
// NAME-diff.png (image_compare.h: the golden dimmed, every differing pixel
// in light magenta, the box in yellow) beside the golden. With
// KESTRAVO_RECORD_GOLDENS=1 in the environment every compared screen is
// written as its golden instead (scripts/record-goldens).
#pragma once

#include <string>

namespace kestravo::testing {

// Compares the surface with the golden NAME.png in `folder`; a failure is a
// gtest failure.
void expectScreenMatchesGolden(const std::string& name, const std::string& folder = KESTRAVO_GOLDEN_DIR);

}  // namespace kestravo::testing
