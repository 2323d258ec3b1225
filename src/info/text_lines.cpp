#include "info/text_lines.h"

#include "platform/raster/code_page_437.h"

namespace kestravo {

std::string viewerLine(std::string_view text) {
    std::string line(text);
    const auto length = platform::characterCount(text);
    if (length < kViewerLineWidth) line.append(kViewerLineWidth - length, ' ');
    return line;
}

}  // namespace kestravo
