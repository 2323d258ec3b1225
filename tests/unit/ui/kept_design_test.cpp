// The designer started at a kept design: its first screen is the size menu
// of that design, the screen the same keys typed show, and nothing of the
// way there was shown, sounded or offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "shared/design_address.h"
#include "ui/kept_design.h"
#include "unit/ui/designer_fixture.h"

namespace kestravo::testing {
namespace {

DesignInputs design(int size, int mix, int wire, float inductance, CoreDimensions core = {}, float perm = 0) {
    DesignInputs d;
    d.sizePosition = size;
    d.mixPosition = mix;
    d.wirePosition = wire;
    d.inductance = inductance;
    d.customCore = core;
    d.customPerm = perm;
    return d;
}

// Designs over the whole of each list, both mix lists, and the custom
// figures as wide as their fields take.
const DesignInputs kDesigns[] = {
    kStartDesign,
    design(14, 2, 7, 4700),
    design(36, 22, 16, 0.5f),
    design(20, 16, 9, 0.0001234567f),  // "0.0001234567": all the inductance's field holds
    design(kCustomCorePosition, 3, 2, 2200, {0.75f, 0.4f, 0.25f}),
    design(kCustomCorePosition, kCustomMixPosition, 5, 1e6f, {1.23456789e-5f, 1.1754944e-38f, 9.87654321f}, 123.456f),
    design(5, kCustomMixPosition, 12, 47, {}, 0.001f),
};

struct Shown {
    std::vector<std::string> rows;
    decltype(pf::Surface::pixels) pixels{};
    std::vector<double> audibleTones;  // Hz, in order
};

// The screen as the designer waits, but for the mix sketch, which animates.
Shown shownNow() {
    Shown s;
    for (int row = 1; row <= 30; ++row) s.rows.push_back(pf::cellText(row, 1, 80));
    s.pixels = pf::surface().pixels;
    for (int y = 362; y <= 383; ++y)
        for (int x = 61; x <= 147; ++x) s.pixels[static_cast<std::size_t>(y * pf::kScreenWidth + x)] = 0;
    s.pixels[0] = 0;
    return s;
}

// Runs the designer until it first waits with nothing more to read, and
// gives what it shows then.
Shown runUntilWaiting(DesignerState& state, const std::function<void()>& start, pf::MemoryBackend*& mem) {
    Shown shown;
    bool taken = false;
    mem->refill = [&](pf::MemoryBackend&) {
        if (taken) return;
        taken = true;
        shown = shownNow();
        for (const pf::RecordedTone& t : mem->tones)
            if (t.hertz < 20000) shown.audibleTones.push_back(t.hertz);
    };
    try {
        start();
    } catch (const pf::ProgramEnd&) {
    }
    (void)state;
    return shown;
}

class KeptDesign : public DesignerTest {};

TEST_F(KeptDesign, TheFirstScreenIsTheSizeMenuOfTheDesignAsTheSameKeysTypedShowIt) {
    ASSERT_EQ(shortestNumberText(kDesigns[3].inductance).size(), 12u);
    for (const DesignInputs& wanted : kDesigns) {
        SCOPED_TRACE(::testing::Message() << "size " << wanted.sizePosition << " mix " << wanted.mixPosition
                                          << " wire " << wanted.wirePosition << " " << wanted.inductance << " nH");
        mem = &pf::installMemoryBackend();
        designer() = DesignerState{};
        const Shown kept = runUntilWaiting(designer(), [&] { runDesignerAt(designer(), wanted); }, mem);
        EXPECT_EQ(designer().inputs.sizePosition, wanted.sizePosition);
        EXPECT_EQ(designer().inputs.mixPosition, wanted.mixPosition);
        EXPECT_EQ(designer().inputs.wirePosition, wanted.wirePosition);
        EXPECT_EQ(designer().inputs.inductance, wanted.inductance);
        if (wanted.sizePosition == kCustomCorePosition) {
            EXPECT_EQ(designer().inputs.customCore, wanted.customCore);
        }
        if (wanted.mixPosition == kCustomMixPosition) {
            EXPECT_EQ(designer().inputs.customPerm, wanted.customPerm);
        }
        EXPECT_EQ(designer().result, computeDesign(designer().inputs));
        // Shown once; of the tones only the size menu's as it is entered,
        // as at the start design's.
        EXPECT_EQ(mem->picturesSent.size(), 1u);
        EXPECT_EQ(kept.audibleTones, std::vector<double>{10000});
        ASSERT_EQ(mem->offers.size(), 1u);
        EXPECT_EQ(mem->offers.front().screen, "size menu");

        mem = &pf::installMemoryBackend();
        designer() = DesignerState{};
        for (const pf::Key key : keysReaching(wanted)) mem->key(key);
        const Shown typed = runUntilWaiting(designer(), [&] { runDesignerOn(designer()); }, mem);
        EXPECT_EQ(kept.rows, typed.rows);
        EXPECT_TRUE(kept.pixels == typed.pixels);
    }
}

}  // namespace
}  // namespace kestravo::testing
