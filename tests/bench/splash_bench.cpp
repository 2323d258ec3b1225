// Cost of one pass of the splash's animation: the toroid emblem redrawn over
// itself, which the idle splash does 45 times a second.
#include <benchmark/benchmark.h>

#include "platform/memory_backend.h"
#include "platform/screen.h"
#include "splash/toroid_emblem.h"

namespace kestravo {
namespace {

namespace pf = platform;

void BM_EmblemPass(benchmark::State& state) {
    pf::installMemoryBackend();
    pf::setGraphicsMode(60);
    int side = 1;
    for (auto _ : state) {
        splash::drawToroidEmblem(320, 250, side, 15, false);
        side = side % 14 + 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EmblemPass)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestravo
