// Cost of one pass of the idle splash up to the pixels a present sends: the
// emblem redrawn with new colours (as BM_EmblemPass does), then its tiles
// compared with what the window shows and copied where they differ.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/memory_backend.h"
#include "platform/screen.h"
#include "platform/tile_tracker.h"
#include "splash/toroid_emblem.h"

namespace kestravo {
namespace {

namespace pf = platform;

void BM_EmblemPassAndTake(benchmark::State& state) {
    pf::installMemoryBackend();
    pf::setGraphicsMode(60);
    auto tracker = std::make_unique<pf::TileTracker>();
    const pf::Surface& surface = pf::surface();
    int side = 1;
    for (auto _ : state) {
        splash::drawToroidEmblem(320, 250, side, 15, false);
        side = side % 14 + 1;
        tracker->markDrawn(surface);
        benchmark::DoNotOptimize(tracker->takeTilesToSend(surface).size());
    }
}
BENCHMARK(BM_EmblemPassAndTake)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestravo
