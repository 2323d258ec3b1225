// A line printer's job laid out on paper as the printer prints it: 10
// characters per inch, 6 lines per inch, 80 columns centred across the
// sheet, half an inch kept free at the top and the bottom. The job is the
// exact byte stream the printer receives: code page 437 characters, CR,
// LF, form feed and Epson ESC W n (double width on for n = 1, off for 0).
//
// Pure: bytes in, a page description out.
#pragma once

#include <string>
#include <string_view>

#include "platform/layout/page_description.h"

namespace kestravo::platform {

constexpr int kPrinterLineColumns = 80;
constexpr double kPrinterColumnWidth = 72.0 / 10.0;  // points: 10 characters per inch
constexpr double kPrinterLineHeight = 72.0 / 6.0;    // points: 6 lines per inch
constexpr double kPrinterFontSize = 12.0;            // points: the em of the printer's type
constexpr double kPrinterBaselineDrop = 9.0;         // points from a line's top to its baseline
constexpr double kPrinterMarginTopBottom = 36.0;     // points kept free above the first and below the last line

// Lines that fit on one page of this paper.
int printerLinesPerPage(const PaperSize& paper);

// Lays out the job. CR returns to column 1 and LF goes to column 1 of the
// next line, as on an Epson printer; a form feed ends the page; a full page
// goes on at the top of a new one. A character that would pass column 80
// starts a new line, except blanks there, which print nothing and are
// dropped. Other control codes print nothing. A last page that holds no ink
// is left out, unless it is the only one. Text runs carry no leading or
// trailing blanks.
PrintDocument layOutLinePrinterJob(std::string_view bytes, const PaperSize& paper, const std::string& title);

}  // namespace kestravo::platform
