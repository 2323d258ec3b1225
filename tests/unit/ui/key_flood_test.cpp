// A flood of queued keys on the virtual clock: every key is taken and drawn
// in turn, every tone a key asks for sounds as it does for keys typed one at
// a time, the screen ends where those keys lead, and the window is shown a
// picture only when the keys run out or a frame has passed.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_pace.h"
#include "platform/runtime/screen.h"
#include "shared/designer_state.h"
#include "support/memory_runtime.h"
#include "ui/main_loop.h"
#include "unit/designer_under_test.h"

namespace kestravo {
namespace {

namespace pf = platform;
using testing::designer;

constexpr pf::Key kUp = pf::Key::extended(pf::kUp);
constexpr pf::Key kDown = pf::Key::extended(pf::kDown);
constexpr pf::Key kLeft = pf::Key::extended(pf::kLeft);
constexpr pf::Key kRight = pf::Key::extended(pf::kRight);
constexpr pf::Key kEnter = pf::Key::plain(pf::kEnter);

std::vector<pf::Key> repeated(pf::Key key, int times) { return std::vector<pf::Key>(static_cast<std::size_t>(times), key); }

std::vector<pf::Key> joined(std::initializer_list<std::vector<pf::Key>> parts) {
    std::vector<pf::Key> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// What a run leaves: the screen, the audible tones in order, and the
// pictures sent once the flood came.
struct Outcome {
    std::array<std::uint8_t, pf::kScreenWidth * pf::kScreenHeight> pixels{};
    std::vector<std::string> rows;
    std::vector<int> colours;
    std::vector<pf::RecordedTone> audibleTones;
    std::size_t picturesDuringFlood = 0;
    double floodSeconds = 0;  // the virtual time the flood took (tones hold the program)
};

// The sketches' corner: they flicker in random colours, drawn once a pass,
// so keys spaced out draw them more often than a flood does.
bool inSketch(int x, int y) { return (x == 0 && y == 0) || (x < 150 && y >= 280 && y < 400); }

// Runs the designer: the keys to the place, then the flood, either queued
// all at once or each after a pause of its own.
Outcome runFlood(const std::vector<pf::Key>& toPlace, const std::vector<pf::Key>& flood, bool queued) {
    auto& mem = pf::installMemoryBackend();
    designer() = DesignerState{};
    for (const pf::Key k : toPlace) mem.key(k).wait(0.3);
    mem.wait(1.0);
    Outcome out;
    std::size_t picturesBefore = 0;
    double floodStart = 0;
    bool flooded = false;
    mem.refill = [&](pf::MemoryBackend& m) {
        if (flooded) return;
        flooded = true;
        picturesBefore = m.picturesSent.size();
        floodStart = m.clockSeconds;
        for (const pf::Key k : flood) {
            m.key(k);
            if (!queued) m.wait(0.3);
        }
    };
    EXPECT_THROW(runDesignerOn(designer()), pf::ProgramEnd);
    std::copy(pf::surface().pixels.begin(), pf::surface().pixels.end(), out.pixels.begin());
    for (int row = 1; row <= 30; ++row) {
        out.rows.push_back(pf::cellText(row, 1, 80));
        for (int column = 1; column <= 80; ++column) out.colours.push_back(pf::cellColour(row, column));
    }
    for (const auto& t : mem.tones)
        if (t.hertz < pf::InputPace::kSilentHertz) out.audibleTones.push_back(t);
    out.picturesDuringFlood = mem.picturesSent.size() - picturesBefore;
    out.floodSeconds = mem.clockSeconds - floodStart;
    return out;
}

TEST(KeyFlood, QueuedKeysAreEachDrawnAndSoundedAndShownOnceTheyRunOutOrAFramePasses) {
    struct Case {
        const char* what;
        std::vector<pf::Key> toPlace, flood;
    };
    // Right, Up nine times: the custom mix, whose menus draw no sketch.
    const std::vector<pf::Key> customMix = joined({{kRight}, repeated(kUp, 9), {kRight, kEnter}});
    const Case cases[] = {
        {"the size menu, RF sketch", {}, repeated(kDown, 300)},
        {"the mix menu, through both lists and the custom mix", {kRight}, repeated(kDown, 250)},
        {"the wire menu", {kRight, kRight, kEnter}, repeated(kUp, 300)},
        {"the size menu of a custom mix", joined({customMix, {kRight}}), repeated(kDown, 300)},
        // Each menu starts with a tone that holds the program, so frames pass.
        {"from menu to menu, a tone each", {},
         joined({repeated(kRight, 1), repeated(kDown, 7), repeated(kLeft, 1), repeated(kUp, 5), repeated(kRight, 1),
                 repeated(kRight, 1), repeated(kEnter, 1), repeated(kDown, 40), repeated(kRight, 1)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome flood = runFlood(c.toPlace, c.flood, true);
        const Outcome spaced = runFlood(c.toPlace, c.flood, false);
        EXPECT_EQ(flood.rows, spaced.rows);
        EXPECT_EQ(flood.colours, spaced.colours);
        int differing = 0;
        for (int y = 0; y < pf::kScreenHeight; ++y)
            for (int x = 0; x < pf::kScreenWidth; ++x)
                differing += !inSketch(x, y) && flood.pixels[y * pf::kScreenWidth + x] !=
                                                    spaced.pixels[y * pf::kScreenWidth + x];
        EXPECT_EQ(differing, 0);
        ASSERT_EQ(flood.audibleTones.size(), spaced.audibleTones.size());
        for (std::size_t i = 0; i < flood.audibleTones.size(); ++i) {
            EXPECT_EQ(flood.audibleTones[i].hertz, spaced.audibleTones[i].hertz) << "tone " << i;
            EXPECT_EQ(flood.audibleTones[i].seconds, spaced.audibleTones[i].seconds) << "tone " << i;
        }
        // A picture a frame while it lasted, and the last one.
        EXPECT_GE(flood.picturesDuringFlood, 1u);
        EXPECT_LE(flood.picturesDuringFlood, 2 + static_cast<std::size_t>(flood.floodSeconds / pf::InputPace::kFrameSeconds));
        EXPECT_GT(spaced.picturesDuringFlood, c.flood.size() / 2);
    }
}

}  // namespace
}  // namespace kestravo
