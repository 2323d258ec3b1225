// The pace of input on the in-memory back end's virtual clock: a held left
// button repeats like a held key, input ends silent pauses, and polls that
// find nothing take a frame each.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/button_repeat.h"
#include "platform/input/input_pace.h"
#include "platform/input/keys.h"
#include "support/memory_runtime.h"
#include "platform/runtime/screen.h"

namespace pf = kestravo::platform;

namespace {

// Polls and reads the mouse, as every screen does, until the script runs
// out; counts the readings of the left button alone.
int clicksRead(pf::MemoryBackend&) {
    int clicks = 0;
    try {
        while (true) {
            pf::readKey();
            clicks += pf::readMouseState().buttons == 1;
        }
    } catch (const pf::ProgramEnd&) {
    }
    return clicks;
}

TEST(ButtonRepeat, AHeldLeftButtonReadsOnceThenAtTheTypematicPace) {
    struct Case {
        double heldSeconds;
        int clicks;
        int tolerance;
    };
    for (const Case c : {Case{0.1, 1, 0}, Case{0.45, 1, 0}, Case{1.5, 11, 1}, Case{3.0, 26, 1}}) {
        auto& mem = pf::installMemoryBackend();
        mem.idle(2).mouse(300, 200, 1).wait(c.heldSeconds).mouse(300, 200, 0).idle(30);
        EXPECT_NEAR(clicksRead(mem), c.clicks, c.tolerance) << c.heldSeconds << " s";
    }
}

TEST(ButtonRepeat, APressAndReleaseBetweenTwoReadingsIsOneClick) {
    auto& mem = pf::installMemoryBackend();
    mem.idle(2).mouse(300, 200, 1).mouse(300, 200, 0).idle(40);
    EXPECT_EQ(clicksRead(mem), 1);
    auto& again = pf::installMemoryBackend();
    again.idle(2).mouse(300, 200, 1).mouse(300, 200, 0).mouse(300, 200, 1).mouse(300, 200, 0).idle(40);
    EXPECT_EQ(clicksRead(again), 1);
}

TEST(ButtonRepeat, TheRightButtonAloneOrWithTheLeftNeverReadsAsAClick) {
    for (const int buttons : {2, 3}) {
        auto& mem = pf::installMemoryBackend();
        mem.idle(2).mouse(300, 200, buttons).wait(2.0).mouse(300, 200, 0).idle(10);
        EXPECT_EQ(clicksRead(mem), 0) << "buttons " << buttons;
    }
    // The right button pressed while the left is held stops the repeat.
    auto& mem = pf::installMemoryBackend();
    mem.idle(2).mouse(300, 200, 1).wait(0.2).mouse(300, 200, 3).wait(1.0).mouse(300, 200, 0).idle(10);
    EXPECT_EQ(clicksRead(mem), 1);
}

TEST(ButtonRepeat, LateReadingsCatchUpOnOneRepeatAtMost) {
    pf::ButtonRepeat b;
    b.press(pf::ButtonRepeat::kLeft, 0.0);
    EXPECT_EQ(b.read(0.01), 1);
    EXPECT_EQ(b.read(0.49), 0);
    EXPECT_EQ(b.read(2.0), 1);  // a poll held up for 1.5 s
    EXPECT_EQ(b.read(2.01), 0);
    EXPECT_EQ(b.read(2.11), 1);
    b.release(pf::ButtonRepeat::kLeft);
    EXPECT_EQ(b.read(5.0), 0);
    EXPECT_EQ(b.held(), 0);
}

TEST(ButtonRepeat, AnEndedRepeatWaitsForTheNextPress) {
    pf::ButtonRepeat b;
    b.press(pf::ButtonRepeat::kLeft, 0.0);
    EXPECT_EQ(b.read(0.0), 1);
    b.endRepeat();
    EXPECT_EQ(b.read(1.0), 0);
    EXPECT_EQ(b.held(), 1);
    b.release(pf::ButtonRepeat::kLeft);
    b.press(pf::ButtonRepeat::kLeft, 1.5);
    EXPECT_EQ(b.read(1.5), 1);
    EXPECT_EQ(b.read(2.05), 1);
}

TEST(InputPace, InputEndsSilentPausesUntilAPollFindsNothing) {
    pf::InputPace pace;
    EXPECT_GT(pace.holdFor(30000, 0.1, 0.0).until, 0.0);
    pace.inputArrived();
    EXPECT_EQ(pace.holdFor(30000, 0.1, 0.0).until, 0.0);  // silent: ended
    EXPECT_NEAR(pace.holdFor(800, 0.2, 0.0).until, 0.2, 1e-12);  // audible: held
    pace.inputTaken();
    EXPECT_EQ(pace.holdFor(30000, 0.1, 0.3).until, 0.3);  // still, until...
    pace.pollFoundNothing();  // ...a poll finds no input left
    EXPECT_TRUE(pace.holdFor(30000, 0.1, 0.3).endsOnInput);
    EXPECT_GT(pace.holdFor(30000, 0.1, 0.3).until, 0.3);
}

TEST(InputPace, ShortPausesAreOwedToThePollAndLongOnesHeld) {
    pf::InputPace pace;
    pace.pollWaitEnded(0.0);
    // Forty-five pauses of 0.55 ms, as the RF sketch makes: none waits, the
    // poll after them waits for their sum.
    for (int i = 0; i < 45; ++i) EXPECT_EQ(pace.holdFor(30000, 0.01 / 18.2, 0.0).until, 0.0);
    EXPECT_NEAR(pace.pollDeadline(0.0), 45 * 0.01 / 18.2, 1e-9);
    // No pauses: the poll waits one frame.
    pf::InputPace idle;
    idle.pollWaitEnded(1.0);
    EXPECT_NEAR(idle.pollDeadline(1.0), 1.0 + pf::InputPace::kFrameSeconds, 1e-12);
    // A long pause holds at once; input ends what is owed.
    EXPECT_NEAR(idle.holdFor(30000, 0.5, 1.0).until, 1.5, 1e-12);
    idle.inputArrived();
    EXPECT_NEAR(idle.pollDeadline(1.0), 1.0 + pf::InputPace::kFrameSeconds, 1e-12);
}

// An animation whose passes each owe `pause`, polled after every pass, on a
// clock that wakes `late` after each poll's deadline, for ten seconds.
struct AnimationRun {
    int passes = 0;
    int waits = 0;
};

AnimationRun animate(double frame, double pause, double late) {
    pf::InputPace pace(frame);
    AnimationRun run;
    double now = 0;
    pace.pollWaitEnded(now);
    while (now < 10.0) {
        if (pause > 0) pace.holdFor(30000, pause, now);
        ++run.passes;
        pace.pollFoundNothing();
        if (const double until = pace.pollDeadline(now); until > now) {
            now = until + late;
            ++run.waits;
        }
        pace.pollWaitEnded(now);
    }
    return run;
}

TEST(InputPace, AnAnimationKeepsItsPaceAndWakesAtMostOnceAFrame) {
    struct Case {
        const char* what;
        double frame, pause, late;
        int passes, waits;
    };
    constexpr double kDesktop = pf::InputPace::kFrameSeconds, kLong = 1.0 / 15;
    for (const Case& c : {
             Case{"22 ms passes, desktop frame", kDesktop, 0.022, 0, 455, 455},
             Case{"22 ms passes, wakes 0.5 ms late", kDesktop, 0.022, 0.0005, 455, 455},
             Case{"22 ms passes, long frame", kLong, 0.022, 0, 455, 150},
             Case{"25 ms drawings, long frame, wakes 2 ms late", kLong, 45 * 0.01 / 18.2, 0.002, 400, 146},
             Case{"no pauses, desktop frame", kDesktop, 0, 0.0005, 582, 582},
             Case{"no pauses, long frame", kLong, 0, 0, 150, 150},
         }) {
        const AnimationRun run = animate(c.frame, c.pause, c.late);
        EXPECT_NEAR(run.passes, c.passes, 3) << c.what;
        EXPECT_NEAR(run.waits, c.waits, 3) << c.what;
    }
}

TEST(InputPace, AStallIsNotMadeUp) {
    pf::InputPace pace;
    pace.pollWaitEnded(0.0);
    pace.holdFor(30000, 0.022, 0.0);
    pace.pollWaitEnded(0.022);
    // The program was held up for a second: its pauses start again from now.
    pace.holdFor(30000, 0.022, 1.0);
    EXPECT_NEAR(pace.pollDeadline(1.0), 1.022, 1e-9);
    // Input ends what is owed: the pauses after it start from now too.
    pace.pollWaitEnded(1.022);
    pace.holdFor(30000, 0.03, 1.03);
    pace.inputArrived();
    pace.pollFoundNothing();
    pace.pollWaitEnded(1.03);
    pace.holdFor(30000, 0.03, 1.03);
    EXPECT_NEAR(pace.pollDeadline(1.03), 1.06, 1e-9);
}

TEST(InputPace, APictureChangedByInputIsShownAtOnceAnimationOnceAFrame) {
    pf::InputPace pace;
    pace.presented(1.0);
    EXPECT_FALSE(pace.presentDue(1.005, false));  // animation only
    EXPECT_TRUE(pace.presentDue(1.0 + pf::InputPace::kFrameSeconds, false));
    EXPECT_FALSE(pace.presentBeforeTone());
    pace.inputTaken();
    EXPECT_TRUE(pace.presentBeforeTone());
    EXPECT_TRUE(pace.presentDue(1.001, false));
    EXPECT_FALSE(pace.presentDue(1.001, true));  // more keys queued: it changes again at once
    pace.presented(1.001);
    EXPECT_FALSE(pace.presentDue(1.002, false));
}

// While keys keep coming, the picture they change goes out once 1/60 s has
// passed since the last, also in a window whose animation frame is longer;
// animation alone keeps to the window's frame.
TEST(InputPace, AFloodOfKeysIsShownAtTheShortestFrameAnimationAtTheWindows) {
    constexpr double kWindowFrame = 1.0 / 24;
    constexpr double kFlood = pf::InputPace::kFrameSeconds;
    pf::InputPace pace(kWindowFrame);
    pace.presented(1.0);
    pace.inputTaken();
    EXPECT_FALSE(pace.presentDue(1.0 + kFlood / 2, true));
    EXPECT_TRUE(pace.presentDue(1.0 + kFlood, true));
    pace.presented(1.0 + kFlood);
    EXPECT_FALSE(pace.presentDue(1.0 + 2 * kFlood, false));  // animation alone
    EXPECT_TRUE(pace.presentDue(1.0 + kFlood + kWindowFrame, false));
}

// The RF sketch's pauses with a key waiting take no time; without one they
// take their 45 × 0.01 ticks.
TEST(InputPace, AWaitingKeyEndsThePausesOfTheRunningDrawing) {
    auto& mem = pf::installMemoryBackend();
    for (int i = 0; i < 45; ++i) pf::tone(30000, 0.01f);
    EXPECT_NEAR(mem.clockSeconds, 45 * 0.01 / 18.2, 1e-6);
    mem.key(pf::Key::extended(pf::kDown)).idle(1);
    const double before = mem.clockSeconds;
    for (int i = 0; i < 45; ++i) pf::tone(30000, 0.01f);
    pf::tone(10000, 0.5f);  // audible: never shortened
    EXPECT_NEAR(mem.clockSeconds - before, 0.5 / 18.2, 1e-6);
    EXPECT_EQ(pf::readKey(), pf::Key::extended(pf::kDown));
    for (int i = 0; i < 45; ++i) pf::tone(30000, 0.01f);  // the drawing after the key
    EXPECT_NEAR(mem.clockSeconds - before, 0.5 / 18.2, 1e-6);
    EXPECT_EQ(pf::readKey(), pf::Key::none());  // nothing left: pauses hold again
    const double idleAt = mem.clockSeconds;
    pf::tone(30000, 0.01f);
    EXPECT_NEAR(mem.clockSeconds - idleAt, 0.01 / 18.2, 1e-6);
}

}  // namespace
