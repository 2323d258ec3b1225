#include <gtest/gtest.h>

#include "platform/memory_backend.h"
#include "platform/screen.h"

namespace pf = kestravo::platform;

TEST(Smoke, PrintsText) {
    pf::installMemoryBackend();
    pf::setGraphicsMode(30);
    pf::placeCursor(2, 3);
    pf::printText("AB");
    EXPECT_EQ(pf::cellText(2, 3, 2), "AB");
}
