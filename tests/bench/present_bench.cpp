// Cost of one pass of the idle splash up to the pixels a present sends: the
// emblem redrawn with a new winding colour, then its tiles compared with what
// the window shows and copied where they differ.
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
    for (auto _ : state) {
        splash::drawToroidEmblem(320, 250, 4, 15, false);
        tracker->markDrawn(surface);
        benchmark::DoNotOptimize(tracker->takeTilesToSend(surface).size());
    }
}
BENCHMARK(BM_EmblemPassAndTake)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestravo
