// Whole-screen golden pictures: the surface compared pixel for pixel with a
// 4-bit palette PNG under tests/golden.
//
// A missing golden fails and writes the screen as NAME.png, to be looked at
// and committed. A mismatch fails, names the first differing pixel and
// writes NAME-ACTUAL.png (the screen now) and NAME-diff.png (the golden in
// dark grey, every differing pixel in light magenta) beside the golden. With
// KESTRAVO_RECORD_GOLDENS=1 in the environment every compared screen is
// written as its golden instead (scripts/record-goldens).
#pragma once

#include <string>

namespace kestravo::testing {

// Compares the surface with the golden NAME.png in `folder`; a failure is a
// gtest failure.
void expectScreenMatchesGolden(const std::string& name, const std::string& folder = KESTRAVO_GOLDEN_DIR);

}  // namespace kestravo::testing
