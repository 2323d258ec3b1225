#include "calc/figure_lines.h"

#include <algorithm>

#include "calc/plain_text.h"
#include "platform/raster/code_page_437.h"

namespace kestravo::calc {

void FigureLines::add(std::string name, std::string value, std::string_view unit) {
    lines_.push_back({std::move(name), std::move(value), unit});
}

void FigureLines::addMissing(std::string_view reason, std::string_view name) {
    if (reason.empty()) return;
    auto same = std::find_if(missing_.begin(), missing_.end(), [&](const auto& m) { return m.first == reason; });
    if (same == missing_.end()) missing_.push_back({reason, std::string(name)});
    else same->second += ", " + std::string(name);
}

void FigureLines::addLong(std::string_view name, std::string_view text) {
    long_.push_back(std::string(name) + ": " + std::string(text));
}

std::string FigureLines::text(std::string_view indent) const {
    std::size_t nameWidth = 0, valueWidth = 0;
    for (const Line& l : lines_) {
        nameWidth = std::max(nameWidth, platform::characterCount(l.name));
        valueWidth = std::max(valueWidth, platform::characterCount(l.value));
    }
    std::string out;
    for (const Line& l : lines_) {
        out += std::string(indent) + padded(l.name, nameWidth + 2);
        out += l.unit.empty() ? l.value : padded(l.value, valueWidth + 2) + std::string(l.unit);
        out += "\n";
    }
    for (const std::string& line : long_) out += std::string(indent) + line + "\n";
    for (const auto& [reason, names] : missing_) out += std::string(indent) + std::string(reason) + ": " + names + "\n";
    return out;
}

}  // namespace kestravo::calc
