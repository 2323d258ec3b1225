// Cost of one update of the results: the calculation, and the text of every
// number the results panel prints.
#include <benchmark/benchmark.h>

#include <string>

#include "model/calculations.h"
#include "model/core_catalogue.h"
#include "model/design_record.h"
#include "model/mix_catalogue.h"
#include "model/number_format.h"
#include "model/wire_gauges.h"

namespace kestravo {
namespace {

// T50 in mix 2 with 24 AWG for 1000 nH.
DesignRecord benchDesign() {
    DesignRecord r;
    resetDesign(r);
    selectCataloguePosition(r, 14);
    selectMix(r, 2);
    selectWire(r, 8);
    r.inductance = 1000;
    computeResults(r);
    return r;
}

void BM_ComputeResults(benchmark::State& state) {
    DesignRecord r = benchDesign();
    for (auto _ : state) {
        computeResults(r);
        benchmark::DoNotOptimize(r.wireWeight);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeResults);

void BM_FormatResultsPanel(benchmark::State& state) {
    const DesignRecord r = benchDesign();
    for (auto _ : state) {
        std::string lines[] = {
            underTemplate("TURNS = ######.#  360°", {r.turns360}),
            underTemplate("TURNS = ######.#  200°", {r.turns200}),
            underTemplate("Wire length      = ####.### in      ", {r.wireLength}),
            underTemplate("Wire diameter    = ##.#### in      ", {r.wireDia}),
            underTemplate("L  = ##.#### cm", {r.pathLength}),
            underTemplate("PERM. µo  =  ###.# ", {r.permeability}),
            underTemplate("A² = ##.#### cm", {r.crossSection}),
            underTemplate("Tc ppm/°c = +###.#  ", {r.tempCoeff}),
            underTemplate("V  =###.#### cc", {r.coreVolume}),
            underTemplate("Toroid wt =####.### gm ", {r.coreWeight}),
            underTemplate("AL =###.####", {r.alValue}),
            underTemplate("Wire  wt  =###.#### gm ", {r.wireWeight}),
            underTemplate("###.###### Ω", {dcResistance(r)}),
            freeFormat(r.inductance),
        };
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_FormatResultsPanel);

}  // namespace
}  // namespace kestravo
