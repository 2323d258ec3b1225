// Internal state of the screen services, shared by their source files: the
// console of the program running. Nothing outside src/platform includes this.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "platform/backend/backend.h"
#include "platform/layout/line_printer_job.h"
#include "platform/runtime/print_sink.h"
#include "platform/runtime/screen.h"
#include "platform/raster/screen_recording.h"
#include "platform/raster/surface.h"

namespace kestravo::platform::detail {

constexpr int kColumns = kTextColumns;
constexpr int kMaxRows = 60;

struct Cell {
    char32_t ch = 0;  // 0: never printed
    int colour = 0;
    std::uint32_t tileWrites = 0;  // its tile's write count right after it was printed
};

struct MouseDriver {
    int showCount = -1;  // visible while 0, as a mouse driver counts
    int minX = 0, maxX = kScreenWidth - 1;
    int minY = 0, maxY = kScreenHeight - 1;
};

// The console: everything the screen services keep for one program's run,
// its back end and print sink, the surface, the text grid, the mouse
// driver, the print job. installBackend (runWithBackend, a test's fresh
// back end) makes a new one on the heap, some 400 KB, in place of the last.
struct Console {
    std::unique_ptr<Backend> backend;
    PrintSink sink;  // where print jobs and Print Screen go instead, if anywhere
    Surface surface;
    int rows = 30;
    int cellHeight = 16;
    int cursorRow = 1, cursorColumn = 1;
    int colour = 15;
    std::array<std::array<Cell, kColumns + 1>, kMaxRows + 1> cells{};
    // Counts the changes of the cells' characters, so that their text is
    // handed to a mirroring back end only when it changed (never yet: the
    // most a count can be).
    std::uint64_t textChanges = 0;
    std::uint64_t textHandedOver = ~std::uint64_t{0};
    MouseDriver mouse;
    std::deque<Key> playedKeys;  // played ahead of the device's (playKeys)
    // The screen waiting for keys and the keys it answers, as last offered.
    std::string offeredScreen;
    std::span<const KeyOffer> offeredKeys;
    LinePrinterJob print;  // the job being written
    // What a device wait is printing ("the data sheet"; "" for none), and
    // whether the title has said so.
    std::string printing;
    bool printingShown = false;
    ScreenRecording recording;  // while a printable screen is shown
    std::mt19937 random{1};
    std::string interpreter = "/bin/sh";
};

// The console of the program running, and the one made when none is, one
// without a back end until the first is installed. Every service call
// reaches its console through state(), so it is inline: a pointer test.
extern std::unique_ptr<Console> runningConsole;
Console& startConsole();
inline Console& state() { return runningConsole ? *runningConsole : startConsole(); }
// Ends the console of the program running, and its back end (the window)
// with it.
void closeConsole();
// Hands the text grid over to a back end that mirrors it, before each of
// the services' presenting points (key reads, tones, a device's wait).
void handOverScreenText();
PointerImage pointerImage();

}  // namespace kestravo::platform::detail
