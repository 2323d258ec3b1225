// Keyboard: the non-waiting key read and the number reader.
#include <algorithm>

#include "platform/keys.h"
#include "platform/number_entry.h"
#include "platform/platform_state.h"
#include "platform/screen.h"

namespace kestravo::platform {

using detail::state;

std::string readKey() {
    auto& s = state();
    s.backend->present(s.surface, detail::pointerImage());
    return s.backend->pollKey();
}

namespace {

// The typing caret: an underline in the text colour at the cursor cell,
// restored to what was under it when the cell is typed into or left.
class Caret {
public:
    void show(int row, int column) {
        hide();
        auto& s = state();
        if (column > detail::kColumns) return;
        x0_ = 8 * (column - 1);
        y0_ = s.cellHeight * row - 2;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 8; ++c) {
                saved_[r * 8 + c] = s.surface.at(x0_ + c, y0_ + r);
                s.surface.put(x0_ + c, y0_ + r, s.colour);
            }
        shown_ = true;
    }
    void hide() {
        if (!shown_) return;
        auto& s = state();
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 8; ++c) s.surface.put(x0_ + c, y0_ + r, saved_[r * 8 + c]);
        shown_ = false;
    }
    ~Caret() { hide(); }

private:
    bool shown_ = false;
    int x0_ = 0, y0_ = 0;
    int saved_[16] = {};
};

// Reads one line at the cursor, echoing and editing it, until Enter.
std::string readLine() {
    auto& s = state();
    const int row = s.cursorRow, startColumn = s.cursorColumn;
    std::string typed;
    Caret caret;
    while (true) {
        caret.show(row, startColumn + static_cast<int>(typed.size()));
        const std::string key = s.backend->waitKey(s.surface, detail::pointerImage());
        caret.hide();
        if (key.size() != 1) continue;  // extended keys do nothing here
        const char c = key[0];
        if (c == kEnter) return typed;
        if (c == kBackspace) {
            if (typed.empty()) continue;
            typed.pop_back();
            placeCursor(row, startColumn + static_cast<int>(typed.size()));
            printText(" ");
            continue;
        }
        const bool fits = startColumn + static_cast<int>(typed.size()) <= detail::kColumns - 1;
        if (c < 32 || static_cast<unsigned char>(c) > 126 || !fits) continue;
        placeCursor(row, startColumn + static_cast<int>(typed.size()));
        printText(std::string(1, c));
        typed.push_back(c);
    }
}

constexpr std::string_view kRedoFromStart = "Redo from start";

}  // namespace

float readNumber(std::string_view prompt, bool questionMark) {
    auto& s = state();
    const int row = s.cursorRow, column = s.cursorColumn;
    bool messageShown = false;
    while (true) {
        placeCursor(row, column);
        printText(prompt);
        if (questionMark) printText("? ");
        const int entryColumn = s.cursorColumn;
        const std::string typed = readLine();
        if (const auto value = parseNumber(typed)) {
            if (messageShown) {
                placeCursor(row + 1, column);
                printText(std::string(kRedoFromStart.size(), ' '));
            }
            placeCursor(row, entryColumn + static_cast<int>(typed.size()));
            return *value;
        }
        placeCursor(row, entryColumn);
        printText(std::string(typed.size(), ' '));
        placeCursor(row + 1, column);
        printText(kRedoFromStart);
        messageShown = true;
    }
}

}  // namespace kestravo::platform
