// A search computes thousands of designs while the designer runs, and the
// designer's state and screen stay as they were.
#include <gtest/gtest.h>

#include "calc/design_search.h"
#include "unit/ui/designer_fixture.h"

namespace kestravo::testing {
namespace {

class SearchBesideDesigner : public DesignerTest {};

TEST_F(SearchBesideDesigner, LeavesTheDesignersStateAndScreenUntouched) {
    // T50 (14 down), mix 3, 2200 nH, 24 AWG, then back to the size menu.
    press(kDownKey, 13);
    press(kRightKey);
    press(kDownKey, 2);
    press(kRightKey);
    typeLine("2200");
    press(kDownKey, 7);
    press(kRightKey);
    thenExpect([this] {
        const DesignerState before = designer();
        ASSERT_EQ(before.result.sizeName, "T50");
        ASSERT_EQ(before.result.inductance, 2200);
        const std::string screenBefore = cells(6, 24, 50) + cells(12, 24, 50) + cells(13, 66, 12);
        calc::SearchQuery query;
        query.inductance = 4700;
        query.estimates.frequencyHz = 7e6;
        const auto found = calc::findDesigns(query);
        EXPECT_FALSE(found.empty());
        EXPECT_EQ(designer(), before);
        EXPECT_EQ(cells(6, 24, 50) + cells(12, 24, 50) + cells(13, 66, 12), screenBefore);
    });
    // The designer goes on from where it was: one down is T60.
    press(kDownKey);
    thenExpect([] { EXPECT_EQ(designer().result.sizeName, "T60"); });
    runDesigner();
}

}  // namespace
}  // namespace kestravo::testing
