// The window scale: the setting when it is usable, else the largest factor
// that fits; a warning whenever the setting is not taken as it stands or
// makes a window larger than the desktop.
#include <gtest/gtest.h>

#include "platform/backend/window_scale.h"

namespace pf = kestravo::platform;

TEST(WindowScale, SettingIsUsedOrReplacedByTheLargestFittingScaleWithAWarning) {
    struct Case {
        const char* setting;
        int desktopWidth, desktopHeight;
        int scale;
        const char* warning;  // "" for none
    };
    const Case cases[] = {
        {nullptr, 1280, 1024, 2, ""},
        {"", 1920, 1200, 2, ""},
        {nullptr, 2560, 1440, 2, ""},  // 3 × 480 and a frame do not fit 1440
        {nullptr, 3840, 2160, 4, ""},
        {nullptr, 800, 500, 1, ""},    // smaller than the screen: still 1
        {nullptr, 0, 0, 1, ""},        // desktop unknown
        {"1", 1280, 1024, 1, ""},
        {" 2 ", 1280, 1024, 2, ""},
        {"abc", 1280, 1024, 2,
         "KESTRAVO_SCALE \"abc\" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop"},
        {"0", 1280, 1024, 2,
         "KESTRAVO_SCALE \"0\" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop"},
        {"9", 1280, 1024, 2,
         "KESTRAVO_SCALE \"9\" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop"},
        {"-1", 1280, 1024, 2,
         "KESTRAVO_SCALE \"-1\" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop"},
        {"2.5", 1280, 1024, 2,
         "KESTRAVO_SCALE \"2.5\" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop"},
        {"3", 1280, 1024, 3,
         "KESTRAVO_SCALE 3 makes a window of 1920 \u00D7 1440, which does not fit the desktop's 1280 \u00D7 1024; "
         "using 3 as asked"},
        {"8", 0, 0, 8, ""},  // nothing to compare with: taken as asked
    };
    for (const Case& c : cases) {
        const pf::ScaleChoice choice = pf::chooseWindowScale(c.setting, c.desktopWidth, c.desktopHeight);
        const std::string label = std::string(c.setting ? c.setting : "(unset)") + " on " +
                                  std::to_string(c.desktopWidth) + "x" + std::to_string(c.desktopHeight);
        EXPECT_EQ(choice.scale, c.scale) << label;
        EXPECT_EQ(choice.warning, c.warning) << label;
    }
}
