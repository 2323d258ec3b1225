// Cost of the main screen's two heaviest paints on the in-memory back end:
// one move of the size menu (the list page, the record's core, the
// highlight, the dimension figures, the results, the wire list and the
// arrow marks), and the whole main screen.
#include <benchmark/benchmark.h>

#include "../unit/designer_under_test.h"
#include <memory>

#include "platform/raster/tile_tracker.h"
#include "shared/designer_state.h"
#include "support/memory_runtime.h"
#include "platform/runtime/screen.h"
#include "ui/main_screen.h"
#include "ui/size_menu.h"

using kestravo::testing::designer;

namespace kestravo {
namespace {

namespace pf = platform;

void startDesignScreen() {
    pf::installMemoryBackend();
    pf::setGraphicsMode(30);
    designer() = DesignerState{};
    resetDesign(designer());
    drawMainScreen(designer());
}

// Moves between T50 and T60, the same page, as holding Down and Up would.
void BM_SizeMenuMove(benchmark::State& state) {
    startDesignScreen();
    float position = 14;
    for (auto _ : state) {
        designer().menus.sizeCursor = position;
        redrawSizeMenu(designer());
        position = position == 14 ? 15 : 14;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SizeMenuMove)->Repetitions(10)->ReportAggregatesOnly(true);

// The same move, then the tiles it marked compared with what the window
// shows and copied where they differ: what a present does before it scales
// and sends the boxes.
void BM_SizeMenuMoveAndTake(benchmark::State& state) {
    startDesignScreen();
    auto tracker = std::make_unique<pf::TileTracker>();
    const pf::Surface& surface = pf::surface();
    tracker->markDrawn(surface);
    tracker->takeTilesToSend(surface);
    float position = 14;
    for (auto _ : state) {
        designer().menus.sizeCursor = position;
        redrawSizeMenu(designer());
        position = position == 14 ? 15 : 14;
        tracker->markDrawn(surface);
        benchmark::DoNotOptimize(tracker->takeTilesToSend(surface).size());
    }
}
BENCHMARK(BM_SizeMenuMoveAndTake)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_DrawMainScreen(benchmark::State& state) {
    startDesignScreen();
    for (auto _ : state) {
        pf::clearScreen();
        designer().mixPage = MixPage::Power;  // as after a restart, the RF page laid out in full
        drawMainScreen(designer());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMainScreen)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestravo
