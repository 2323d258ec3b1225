// Keyboard: the non-waiting key read, the number reader, and the keys a
// screen offers.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/input/keys.h"
#include "platform/input/number_entry.h"
#include "platform/runtime/platform_state.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/screen_dump.h"

namespace kestravo::platform {

using detail::state;

void playKeys(const std::vector<Key>& keys) {
    auto& s = state();
    s.playedKeys.insert(s.playedKeys.end(), keys.begin(), keys.end());
}

bool playingKeys() { return !state().playedKeys.empty(); }

namespace {

Key nextPlayedKey() {
    auto& s = state();
    const Key key = s.playedKeys.front();
    s.playedKeys.pop_front();
    return key;
}

}  // namespace

void offerKeys(std::string_view screen, std::span<const KeyOffer> offers) {
    auto& s = state();
    // The screen the played keys pass by is not the device's to answer.
    if (playingKeys()) return;
    const bool same = s.offeredScreen == screen && s.offeredKeys.data() == offers.data() &&
                      s.offeredKeys.size() == offers.size();
    if (same || !s.backend) return;
    s.offeredScreen = screen;
    s.offeredKeys = offers;
    s.backend->offerKeys(screen, offers);
}

Key readKey() {
    auto& s = state();
    if (playingKeys()) return nextPlayedKey();
    detail::handOverScreenText();
    s.backend->present(s.surface, detail::pointerImage());
    return keyAfterScreenDumps(s.backend->pollKey());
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

// What a number entry takes: the digits and the point as a keypad has
// them, Backspace, Enter, and Esc where it ends the entry (last, so the
// entries without it offer the same table but its last row).
struct EntryKey {
    KeyPattern on;
    std::string_view does;
};
constexpr auto exactly = KeyPattern::exactly;
constexpr std::array<EntryKey, 14> kEntryKeys = {{
    {exactly(Key::plain('7')), ""}, {exactly(Key::plain('8')), ""}, {exactly(Key::plain('9')), ""},
    {exactly(Key::plain('4')), ""}, {exactly(Key::plain('5')), ""}, {exactly(Key::plain('6')), ""},
    {exactly(Key::plain('1')), ""}, {exactly(Key::plain('2')), ""}, {exactly(Key::plain('3')), ""},
    {exactly(Key::plain('0')), ""}, {exactly(Key::plain('.')), ""},
    {exactly(Key::plain(kBackspace)), ""},
    {exactly(Key::plain(kEnter)), ""},
    {exactly(Key::plain(kEsc)), ""},
}};
constexpr auto kEntryOffers = keyOffersOf(kEntryKeys);

std::span<const KeyOffer> entryOffers(bool escapeEnds) {
    return escapeEnds ? kEntryOffers.all() : kEntryOffers.all().first(kEntryOffers.count - 1);
}

// The next key of the device, the screen handed over and shown first.
Key waitForKey() {
    auto& s = state();
    detail::handOverScreenText();
    return keyAfterScreenDumps(s.backend->waitKey(s.surface, detail::pointerImage()));
}

struct TypedLine {
    std::string text;
    bool escaped = false;  // ended by Esc instead of Enter
};

// Reads one line at the cursor, echoing and editing it, until Enter (or Esc,
// when Esc may end it). The text may reach lastColumn: a further character
// beeps and is not echoed, and no caret is shown past it. The entry is
// offered by its prompt's name.
TypedLine readLine(int lastColumn, bool escapeEnds, std::string_view prompt) {
    auto& s = state();
    const int row = s.cursorRow, startColumn = s.cursorColumn;
    const int lastTyped = std::min(lastColumn, detail::kColumns - 1);
    TypedLine line;
    std::string& typed = line.text;
    Caret caret;
    offerKeys(prompt, entryOffers(escapeEnds));
    while (true) {
        const int next = startColumn + static_cast<int>(typed.size());
        if (next <= lastTyped) caret.show(row, next);
        const Key key = playingKeys() ? nextPlayedKey() : waitForKey();
        caret.hide();
        if (!key.isPlain()) continue;  // extended keys do nothing here
        const char c = static_cast<char>(key.code());
        if (c == kEnter) return line;
        if (key.isExactlyEsc() && escapeEnds) {
            line.escaped = true;
            return line;
        }
        if (c == kBackspace) {
            if (typed.empty()) continue;
            typed.pop_back();
            placeCursor(row, startColumn + static_cast<int>(typed.size()));
            printText(" ");
            continue;
        }
        if (c < 32 || static_cast<unsigned char>(c) > 126) continue;
        if (next > lastTyped) {
            beep();
            continue;
        }
        placeCursor(row, next);
        printText(std::string(1, c));
        typed.push_back(c);
    }
}

constexpr std::string_view kRedoFromStart = "Redo from start";

std::optional<float> readEntry(std::string_view prompt, bool questionMark, int lastColumn, bool escapeEnds) {
    auto& s = state();
    const int row = s.cursorRow, column = s.cursorColumn;
    bool messageShown = false;
    auto blankMessage = [&] {
        if (!messageShown) return;
        placeCursor(row + 1, column);
        printText(std::string(kRedoFromStart.size(), ' '));
    };
    while (true) {
        placeCursor(row, column);
        printText(prompt);
        if (questionMark) printText("? ");
        const int entryColumn = s.cursorColumn;
        const TypedLine typed = readLine(lastColumn, escapeEnds, prompt);
        if (typed.escaped) {
            // Nothing of a left entry stays: the text typed and the message.
            placeCursor(row, entryColumn);
            printText(std::string(typed.text.size(), ' '));
            blankMessage();
            placeCursor(row, entryColumn);
            return std::nullopt;
        }
        if (const auto value = parseNumber(typed.text)) {
            blankMessage();
            placeCursor(row, entryColumn + static_cast<int>(typed.text.size()));
            return *value;
        }
        placeCursor(row, entryColumn);
        printText(std::string(typed.text.size(), ' '));
        placeCursor(row + 1, column);
        printText(kRedoFromStart);
        messageShown = true;
    }
}

// An entry does not read the mouse: a click made while it waited is dropped
// when it ends, so that it cannot act on the screen after it (a click on
// the key bar's ESC would end the program).
std::optional<float> readNumberAt(std::string_view prompt, bool questionMark, int lastColumn, bool escapeEnds) {
    const std::optional<float> value = readEntry(prompt, questionMark, lastColumn, escapeEnds);
    readMouseState();
    return value;
}

}  // namespace

float readNumber(std::string_view prompt, bool questionMark, int lastColumn) {
    return *readNumberAt(prompt, questionMark, lastColumn, false);
}

std::optional<float> readNumberOrEscape(std::string_view prompt, bool questionMark, int lastColumn) {
    return readNumberAt(prompt, questionMark, lastColumn, true);
}

}  // namespace kestravo::platform
