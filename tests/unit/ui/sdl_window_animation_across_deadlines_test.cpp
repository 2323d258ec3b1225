// Desktop only: its frames are the SDL window's (kWindowFrameSeconds).
// An animating screen keeps showing new pictures at the window's frame
// across everything else the back end keeps time for: the sound device's
// close 5 s after the last tone, a tone that opens it again, and the
// window title's return to "Kestravo" after an outcome. Run on the
// in-memory back end's virtual clock at the window's frame, with its
// stand-in for the window's sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sound_linger.h"
#include "platform/runtime/screen.h"
#include "shared/designer_state.h"
#include "splash/splash.h"
#include "support/memory_runtime.h"
#include "ui/main_loop.h"
#include "unit/designer_under_test.h"

namespace kestravo {
namespace {

namespace pf = platform;
using testing::designer;

constexpr pf::Key kRight = pf::Key::extended(pf::kRight);
constexpr pf::Key kLeft = pf::Key::extended(pf::kLeft);
constexpr pf::Key kUp = pf::Key::extended(pf::kUp);
constexpr pf::Key kEnter = pf::Key::plain(pf::kEnter);

// The windows' frames: the designer's (the desktop's back end) and the
// splash's (splash_main).
constexpr double kDesignerFrame = pf::kWindowFrameSeconds;
constexpr double kSplashFrame = 1.0 / 20;

struct AnimatedScreen {
    const char* what;
    double frame;                      // the window's frame in that program
    std::vector<pf::Key> keysThere;    // from the start to the screen
    std::vector<pf::Key> toneKeys;     // keys that sound a tone and come back to it
    std::size_t soundDeviceOpens;      // its tones open the device this often
    std::function<void()> run;         // the program, until its script ends
};

// The designer's menus leave and enter with a tone each; Right then Left
// goes to the next menu and back.
void runTheDesigner() {
    designer() = DesignerState{};
    runDesignerOn(designer());
}

const std::vector<AnimatedScreen>& animatedScreens() {
    static const std::vector<AnimatedScreen> screens = {
        // The start's menu tone, then the tone keys' after its close.
        {"size menu, RF sketch", kDesignerFrame, {}, {kRight, kLeft}, 2, runTheDesigner},
        {"size menu, power mix's bolt", kDesignerFrame, {kRight, kUp, kRight, kEnter, kRight},
         {kRight, kLeft}, 2, runTheDesigner},
        {"mix menu, RF list", kDesignerFrame, {kRight}, {kLeft, kRight}, 2, runTheDesigner},
        // The splash sounds nothing.
        {"splash, emblem", kSplashFrame, {}, {}, 0, [] { splash::runSplash(); }},
    };
    return screens;
}

struct DeadlineRun {
    std::vector<double> pictures;  // the clock at each picture sent
    std::vector<double> opened, closed;
    std::vector<std::string> titles;
    double end = 0;
};

// Reaches the screen, rests past the sound device's close, takes a screen
// dump (its title returns 5 s later), plays the tones, and rests past the
// title's return and the device's next close.
DeadlineRun runAcrossDeadlines(const AnimatedScreen& screen) {
    auto backend = std::make_unique<pf::MemoryBackend>(screen.frame);
    pf::MemoryBackend& mem = *backend;
    mem.soundDevice = true;
    pf::PrintSink sink = mem.recordingSink();
    sink.screenDump = [](const pf::Surface&) { return std::optional<std::string>("screen saved as kestravo-screen-001.png"); };
    pf::installBackend(std::move(backend), std::move(sink));
    for (const pf::Key k : screen.keysThere) mem.key(k).wait(0.3);
    mem.wait(pf::SoundLinger::kLingerSeconds + 1.5).printScreen().wait(2.0);
    for (const pf::Key k : screen.toneKeys) mem.key(k).wait(0.5);
    mem.wait(pf::SoundLinger::kLingerSeconds + 1.5);
    DeadlineRun run;
    try {
        screen.run();
        ADD_FAILURE() << "the program returned";
    } catch (const pf::ProgramEnd&) {
    }
    run.pictures = mem.picturesSent;
    run.opened = mem.soundDeviceOpened;
    run.closed = mem.soundDeviceClosed;
    run.titles = mem.titles;
    run.end = mem.clockSeconds;
    return run;
}

double longestGap(const std::vector<double>& times) {
    double gap = 0;
    for (std::size_t i = 1; i < times.size(); ++i) gap = std::max(gap, times[i] - times[i - 1]);
    return gap;
}

TEST(AnimationAcrossDeadlines, PicturesKeepComingAcrossTheSoundDevicesCloseAToneAndTheTitlesReturn) {
    for (const AnimatedScreen& screen : animatedScreens()) {
        SCOPED_TRACE(screen.what);
        const DeadlineRun run = runAcrossDeadlines(screen);
        ASSERT_FALSE(run.pictures.empty());
        // A sketch in random colours may draw the colour it had: a frame or
        // two may pass without a new picture, never more.
        EXPECT_LE(longestGap(run.pictures), 3 * screen.frame + 1e-9);

        EXPECT_GE(run.pictures.back(), run.end - 3 * screen.frame);
        // Every deadline came and went while it animated.
        const std::vector<std::string> titleReturned = {"Kestravo — screen saved as kestravo-screen-001.png",
                                                         "Kestravo"};
        ASSERT_GE(run.titles.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(run.titles.end() - 2, run.titles.end()), titleReturned);
        EXPECT_EQ(run.opened.size(), screen.soundDeviceOpens);
        EXPECT_EQ(run.closed.size(), run.opened.size());
    }
}

}  // namespace
}  // namespace kestravo
