// The paper print jobs are laid out on: the system's default paper size
// (libpaper: PAPERSIZE, /etc/papersize), or KESTRAVO_PAPER=a4|letter.
#pragma once

#include <optional>
#include <string_view>

#include "platform/layout/page_description.h"

namespace kestravo::platform {

constexpr double kA4Width = 595.276, kA4Height = 841.890;     // points: 210 × 297 mm
constexpr double kLetterWidth = 612.0, kLetterHeight = 792.0;  // points: 8.5 × 11 in

// "a4" or "letter", in any case; nothing for another name.
std::optional<PaperSize> paperSizeNamed(std::string_view name);

// KESTRAVO_PAPER when it names a paper (another value is warned about on
// standard error), else the system's paper through libpaper when it is A4,
// Letter or another size that holds the 80 columns, else A4.
PaperSize systemPaperSize();

}  // namespace kestravo::platform
