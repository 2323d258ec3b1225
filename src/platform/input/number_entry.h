// The number reader's grammar: optional blanks, an optional sign, digits with
// an optional point (or a point and digits), an optional exponent (E or D, an
// optional sign, digits), optional blanks. The value must be finite in single
// precision. A text of blanks only is an empty entry and reads as 0.
#pragma once

#include <optional>
#include <string_view>

namespace kestravo::platform {

std::optional<float> parseNumber(std::string_view text);

}  // namespace kestravo::platform
