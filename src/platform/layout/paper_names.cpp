#include <algorithm>
#include <cctype>
#include <string>

#include "platform/layout/paper_size.h"

namespace kestravo::platform {

std::optional<PaperSize> paperSizeNamed(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "a4") return PaperSize{"a4", kA4Width, kA4Height};
    if (lower == "letter") return PaperSize{"letter", kLetterWidth, kLetterHeight};
    return std::nullopt;
}

}  // namespace kestravo::platform
