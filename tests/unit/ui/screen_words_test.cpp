// The screens in words: the design's figures as the screen shows them, the
// menu running and its highlighted item, and the text screens in full.
#include <sstream>
#include <string>
#include <vector>

#include "info/help_text.h"
#include "ui/screen_words.h"
#include "unit/ui/designer_fixture.h"

namespace kestravo::testing {
namespace {

class ScreenWordsTest : public DesignerTest {
protected:
    // T50-2, 24 AWG, 1000 nH, in the wire menu.
    void designT50() {
        press(kDownKey, 13);
        press(kRightKey);
        press(kDownKey);
        press(kRightKey);
        typeLine("1000");
        press(kDownKey, 7);
    }
    ScreenWords wordsNow() { return screenInWords(designer(), mem->offers.back().screen); }
};

std::string valueOf(const ScreenWords& w, const std::string& label) {
    for (const LabelledValue& v : w.figures)
        if (v.label == label) return v.value;
    return "(no " + label + ")";
}

// The first number in the cells, as the screen shows it.
std::string numberIn(int row, int column, int count) {
    std::istringstream cells(pf::cellText(row, column, count));
    std::string word;
    while (cells >> word)
        if (word.find_first_of("0123456789") != std::string::npos) return word;
    return "";
}

TEST_F(ScreenWordsTest, EachMenuSaysItsHighlightedItemAndTheFiguresAreTheScreens) {
    designT50();
    thenExpect([&] {
        const ScreenWords w = wordsNow();
        EXPECT_EQ(w.heading, "T50-2, 24 AWG, 1000 nH");
        EXPECT_EQ(w.focus, "wire 24 AWG, 8 of 16");
        EXPECT_EQ(valueOf(w, "Size"), "T50");
        EXPECT_EQ(valueOf(w, "Mix"), "2, Carbonyl E");
        EXPECT_EQ(valueOf(w, "Turns, 360° winding"), numberIn(6, 31, 20));
        EXPECT_EQ(valueOf(w, "Wire length"), numberIn(12, 42, 12) + " in");
        EXPECT_EQ(valueOf(w, "DC resistance"), numberIn(26, 65, 12) + " Ω");
        EXPECT_EQ(valueOf(w, "AL value"), numberIn(17, 28, 10));
        EXPECT_EQ(valueOf(w, "One layer holds"), numberIn(13, 74, 4) + " turns of 24 AWG, enough for the turns needed");
        EXPECT_TRUE(w.text.empty());
    });
    press(kRightKey);
    thenExpect([&] { EXPECT_EQ(wordsNow().focus, "size T50, 14 of 37"); });
    press(kRightKey);
    press(kUpKey, 6);
    thenExpect([&] { EXPECT_EQ(wordsNow().focus, "mix 26 of the power list, 18 of 22"); });
    press(kRightKey);
    thenExpect([&] {
        const ScreenWords w = wordsNow();
        EXPECT_EQ(w.focus, "");  // the inductance entry: no menu runs
        EXPECT_EQ(valueOf(w, "Mix"), "26, power list, N/A");
    });
    runDesigner();
}

TEST_F(ScreenWordsTest, TheTextScreensAreTheirTextInFull) {
    press(pf::Key::extended(pf::kF1));
    thenExpect([&] {
        const ScreenWords w = wordsNow();
        ASSERT_FALSE(w.text.empty());
        std::size_t written = 0;
        for (const std::string& line : helpTextLines()) written += line.find_first_not_of(' ') != std::string::npos;
        EXPECT_EQ(w.text.size(), written);  // all of it, not the 17 lines shown
    });
    press(kEscKey);
    press(pf::Key::extended(pf::kF3));
    thenExpect([&] {
        const ScreenWords w = wordsNow();
        ASSERT_EQ(w.text.size(), 23u);
        EXPECT_EQ(w.text[3], "Ferrodynics 2, Cores International 06, Pyroferics E, Permacore 10, Quality Q7");
    });
    runDesigner();
}

}  // namespace
}  // namespace kestravo::testing
