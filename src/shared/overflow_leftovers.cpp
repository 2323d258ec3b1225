#include "shared/overflow_leftovers.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/code_page_437.h"
#include "platform/runtime/screen.h"

namespace kestravo {

namespace pf = platform;

namespace {

// One cell beyond an overflow form's field: the character printed there and
// the pixels that were there before.
struct CoveredCell {
    std::string character;  // UTF-8
    std::vector<int> pixels;  // the cell's, row by row
};

// Cells of the overflow forms on the screen beyond their fields, by the cell
// the form starts at; index 0 is the form's first cell beyond its field.
struct OverflowForm {
    int firstBeyond = 0;  // the field's width
    std::vector<CoveredCell> cells;
};

std::map<std::pair<int, int>, OverflowForm>& overflowForms() {
    static std::map<std::pair<int, int>, OverflowForm> forms;
    return forms;
}

std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        pf::nextCodePoint(text, i);
        characters.emplace_back(text.substr(start, i - start));
    }
    return characters;
}

constexpr int kCellWidth = 8;  // pixels
int cellHeight() { return pf::kScreenHeight / pf::textRows(); }

std::vector<int> pixelsOf(int row, int column) {
    std::vector<int> pixels;
    const int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * cellHeight();
    for (int y = y0; y < y0 + cellHeight(); ++y)
        for (int x = x0; x < x0 + kCellWidth; ++x) pixels.push_back(pf::surface().at(x, y));
    return pixels;
}

void restorePixels(int row, int column, const std::vector<int>& pixels) {
    const int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * cellHeight();
    std::size_t i = 0;
    for (int y = y0; y < y0 + cellHeight(); ++y)
        for (int x = x0; x < x0 + kCellWidth; ++x) {
            const int colour = pixels[i++];
            if (pf::surface().at(x, y) != colour) pf::setPixel(x, y, colour);
        }
}

}  // namespace

int cellWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++width) pf::nextCodePoint(text, i);
    return width;
}

void prepareCellsFor(int row, int column, std::string_view text, int fieldWidth) {
    auto& forms = overflowForms();
    OverflowForm before;
    if (const auto found = forms.find({row, column}); found != forms.end()) {
        before = std::move(found->second);
        forms.erase(found);
    }
    const int width = cellWidth(text);
    const int colour = pf::textColour();
    // What lay under each cell that an earlier overflow form still shows,
    // by the cell's place after the start.
    std::map<int, std::vector<int>> under;
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        const int offset = before.firstBeyond + static_cast<int>(i);
        // A cell that shows something else now was printed over since (or
        // the screen was cleared): it is not the overflow form's to wipe.
        if (pf::cellText(row, column + offset) != before.cells[i].character) continue;
        if (offset < width) {
            under[offset] = std::move(before.cells[i].pixels);
            continue;
        }
        pf::placeCursor(row, column + offset);
        pf::printText(" ");
        restorePixels(row, column + offset, before.cells[i].pixels);
    }
    pf::setTextColour(colour);
    if (fieldWidth < 0 || width <= fieldWidth) return;
    OverflowForm form;
    form.firstBeyond = fieldWidth;
    const std::vector<std::string> characters = charactersOf(text);
    for (int offset = fieldWidth; offset < width; ++offset) {
        const auto kept = under.find(offset);
        form.cells.push_back({characters[static_cast<std::size_t>(offset)],
                              kept != under.end() ? std::move(kept->second) : pixelsOf(row, column + offset)});
    }
    forms[{row, column}] = std::move(form);
}

}  // namespace kestravo
