// Mouse driver, tones and time, random numbers, running a command, ending.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/memory_runtime.h"
#include "platform/runtime/screen.h"

namespace pf = kestravo::platform;
namespace fs = std::filesystem;

TEST(Mouse, ShowAndHideKeepACountAsADriverDoes) {
    pf::installMemoryBackend();
    EXPECT_FALSE(pf::pointerVisible());
    pf::showPointer();
    EXPECT_TRUE(pf::pointerVisible());
    pf::showPointer();  // never above 0
    pf::hidePointer();
    EXPECT_FALSE(pf::pointerVisible());
    pf::hidePointer();
    pf::showPointer();
    EXPECT_FALSE(pf::pointerVisible());
    pf::showPointer();
    EXPECT_TRUE(pf::pointerVisible());
}

TEST(Mouse, PositionIsHeldInsideTheRanges) {
    auto& mem = pf::installMemoryBackend();
    pf::setVerticalRange(20, 475);
    pf::setHorizontalRange(10, 630);
    pf::setMousePosition(360, 365);
    auto m = pf::readMouseState();
    EXPECT_EQ(m.x, 360);
    EXPECT_EQ(m.y, 365);
    struct Case {
        int x, y, wantX, wantY;
    };
    for (const Case c : {Case{0, 0, 10, 20}, Case{639, 479, 630, 475}, Case{-5, 300, 10, 300}, Case{100, 19, 100, 20}}) {
        mem.mouse(c.x, c.y, 1).idle(1).mouse(c.x, c.y, 0);
        pf::readKey();
        m = pf::readMouseState();
        EXPECT_EQ(m.x, c.wantX);
        EXPECT_EQ(m.y, c.wantY);
        EXPECT_EQ(m.buttons, 1);
    }
}

TEST(SoundAndTime, TonesHoldForTheirTicksOnTheVirtualClock) {
    auto& mem = pf::installMemoryBackend();
    pf::tone(10000, 0.5f);
    pf::tone(30000, 0.01f);
    pf::beep();
    ASSERT_EQ(mem.tones.size(), 3u);
    EXPECT_EQ(mem.tones[0].hertz, 10000);
    EXPECT_NEAR(mem.tones[0].seconds, 0.5 / 18.2, 1e-9);
    EXPECT_EQ(mem.tones[2].hertz, 800);
    EXPECT_NEAR(mem.tones[2].seconds, 4 / 18.2, 1e-9);
    EXPECT_NEAR(mem.clockSeconds, 4.51 / 18.2, 1e-9);
}

// A sound server slow to open its device must not lengthen the first
// tone's hold, which the start screen waits out before its first picture.
TEST(SoundAndTime, TheFirstTonesHoldTakesInTheDevicesOpening) {
    auto& mem = pf::installMemoryBackend();
    mem.soundDevice = true;
    mem.soundDeviceOpenSeconds = 0.01;
    mem.clockSeconds = 1.0;
    pf::tone(10000, 0.5f);
    ASSERT_EQ(mem.soundDeviceOpened.size(), 1u);
    EXPECT_NEAR(mem.clockSeconds, 1.0 + 0.5 / 18.2, 1e-9);
    pf::tone(10000, 0.5f);  // the device is open now: nothing to take in
    EXPECT_EQ(mem.soundDeviceOpened.size(), 1u);
    EXPECT_NEAR(mem.clockSeconds, 1.0 + 1.0 / 18.2, 1e-9);
}

TEST(SoundAndTime, DateAndTimeTexts) {
    auto& mem = pf::installMemoryBackend();
    EXPECT_EQ(pf::dateText(), "12-23-2026");
    EXPECT_EQ(pf::timeText(), "09:30:15");
    mem.now.tm_mon = 0;
    mem.now.tm_mday = 5;
    mem.now.tm_hour = 23;
    mem.now.tm_min = 4;
    mem.now.tm_sec = 9;
    EXPECT_EQ(pf::dateText(), "01-05-2026");
    EXPECT_EQ(pf::timeText(), "23:04:09");
}

TEST(RandomNumbers, SameSequenceEveryRunAndInsideTheUnitInterval) {
    pf::installMemoryBackend();
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) first.push_back(pf::randomNumber());
    pf::installMemoryBackend();
    for (int i = 0; i < 1000; ++i) {
        const float r = pf::randomNumber();
        EXPECT_EQ(r, first[i]);
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
}

TEST(Ending, EndProgramThrowsTheStatusAndAnEmptyScriptEndsTheRun) {
    pf::installMemoryBackend();
    try {
        pf::endProgram(0);
        FAIL();
    } catch (const pf::ProgramEnd& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_THROW(pf::readKey(), pf::ProgramEnd);
}

TEST(Commands, RunThroughTheShellAndWait) {
    auto& mem = pf::installMemoryBackend();
    const fs::path marker = fs::temp_directory_path() / ("kestravo-cmd-" + std::to_string(getpid()));
    fs::remove(marker);
    const auto r = pf::runCommand("echo ran > '" + marker.string() + "'; exit 4");
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitStatus, 4);
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_FALSE(mem.windowHidden);  // shown again once the command ended
    fs::remove(marker);
}

TEST(Commands, OwnDirectoryComesFirstOnPath) {
    pf::installMemoryBackend();
    const fs::path out = fs::temp_directory_path() / ("kestravo-path-" + std::to_string(getpid()));
    pf::runCommand("echo \"$PATH\" > '" + out.string() + "'");
    std::ifstream in(out);
    std::string path;
    std::getline(in, path);
    const std::string own = fs::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(path.substr(0, own.size() + 1), own + ":");
    fs::remove(out);
}

TEST(Commands, MissingInterpreterIsAnIllegalFunctionCall) {
    pf::installMemoryBackend();
    pf::setCommandInterpreter("/nonexistent/shell");
    const auto r = pf::runCommand("kestravo");
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.failure, "Illegal function call");
}
