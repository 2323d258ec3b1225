// The text form's block of figures: aligned "name  value  unit" lines, and
// after them the figures that could not be given, one line a reason with
// the names it stops ("no published loss data for mix 42: q, …").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestravo::calc {

class FigureLines {
public:
    void add(std::string name, std::string value, std::string_view unit);
    // A figure without a value; an empty reason is a figure not asked.
    void addMissing(std::string_view reason, std::string_view name);
    // A text too long for the columns, on a line of its own: "name: text".
    void addLong(std::string_view name, std::string_view text);

    // Every line, each indented.
    std::string text(std::string_view indent) const;

private:
    struct Line {
        std::string name, value;
        std::string_view unit;
    };
    std::vector<Line> lines_;
    std::vector<std::string> long_;
    std::vector<std::pair<std::string_view, std::string>> missing_;
};

}  // namespace kestravo::calc
