#include "platform/backend/window_scale.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/raster/surface.h"

namespace kestravo::platform {

namespace {

int largestFittingScale(int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0) return 1;
    return std::clamp(std::min(desktopWidth / kScreenWidth, (desktopHeight - kFrameAllowance) / kScreenHeight), 1,
                      kMaxScale);
}

// A whole number from 1 to kMaxScale, blanks around it allowed.
std::optional<int> parseScale(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kMaxScale) return std::nullopt;
    return value;
}

std::string size(int width, int height) { return std::to_string(width) + " \u00D7 " + std::to_string(height); }

}  // namespace

ScaleChoice chooseWindowScale(const char* setting, int desktopWidth, int desktopHeight) {
    const int fitting = largestFittingScale(desktopWidth, desktopHeight);
    if (!setting || !*setting) return {fitting, ""};
    const std::optional<int> asked = parseScale(setting);
    if (!asked)
        return {fitting, "KESTRAVO_SCALE \"" + std::string(setting) + "\" is not a whole number from 1 to " +
                             std::to_string(kMaxScale) + "; using " + std::to_string(fitting) +
                             ", the largest scale that fits the desktop"};
    if (*asked > fitting && desktopWidth > 0 && desktopHeight > 0)
        return {*asked, "KESTRAVO_SCALE " + std::to_string(*asked) + " makes a window of " +
                            size(kScreenWidth * *asked, kScreenHeight * *asked) + ", which does not fit the desktop's " +
                            size(desktopWidth, desktopHeight) + "; using " + std::to_string(*asked) + " as asked"};
    return {*asked, ""};
}

}  // namespace kestravo::platform
