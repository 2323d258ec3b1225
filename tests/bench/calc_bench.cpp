// kestravo-calc in-process: the batch of every catalogue design (36 sizes ×
// 21 mixes × 16 gauges = 12,096) at one inductance as JSON Lines, with and
// without a working frequency, and the design search over the catalogue,
// each timed as processor time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "calc/calc_run.h"
#include "calc/design_search.h"
#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"

namespace kestravo::calc {
namespace {

// freqColumn: a header column and a line field after power ("freq" and
// ",7"), or nothing.
std::string wholeCatalogueBatch(const std::string& freqColumn = "", const std::string& freqField = "") {
    std::string csv = "part,wire,inductance,power" + freqColumn + "\n";
    for (const CoreRow& size : kStandardCores) {
        std::string name(size.designation);
        while (name.back() == ' ') name.pop_back();
        for (int mix : catalogueMixes()) {
            std::string mixName(kMixes[mix - 1].name);
            while (mixName.back() == ' ') mixName.pop_back();
            for (int awg = 10; awg <= 40; awg += 2)
                csv += name + "-" + mixName + "," + std::to_string(awg) + ",1uH," +
                       (isPowerList(static_cast<float>(mix)) ? "1" : "0") + freqField + "\n";
        }
    }
    return csv;
}

// Output kept in memory and thrown away, as a pipe to another program would take it.
class DiscardedStream : public OutputStream {
public:
    std::size_t bytes = 0;

protected:
    std::string send(std::string_view text) override {
        bytes += text.size();
        return "";
    }
};

std::size_t runDiscarded(const std::vector<std::string>& args, const std::string& input) {
    DiscardedStream out, err;
    TextSource in(input);
    CalcIo io{out, err, in, [] { return std::tm{}; }};
    runCalc(args, io);
    return out.bytes;
}

void BM_CalcBatchWholeCatalogueJson(benchmark::State& state) {
    const std::string input = wholeCatalogueBatch();
    for (auto _ : state) benchmark::DoNotOptimize(runDiscarded({"--batch", "-", "--json"}, input));
    state.counters["designs"] = 12096;
}
BENCHMARK(BM_CalcBatchWholeCatalogueJson)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same with every line's estimates at 7 MHz.
void BM_CalcBatchWholeCatalogueAtFrequencyJson(benchmark::State& state) {
    const std::string input = wholeCatalogueBatch(",freq", ",7");
    for (auto _ : state) benchmark::DoNotOptimize(runDiscarded({"--batch", "-", "--json"}, input));
    state.counters["designs"] = 12096;
}
BENCHMARK(BM_CalcBatchWholeCatalogueAtFrequencyJson)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_CalcFindOneGauge(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(runDiscarded({"--find", "4.7uH", "--freq", "7", "--wire", "22", "--json"}, ""));
}
BENCHMARK(BM_CalcFindOneGauge)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_CalcFindEveryGauge(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(runDiscarded({"--find", "4.7uH", "--json"}, ""));
}
BENCHMARK(BM_CalcFindEveryGauge)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The search alone, every gauge, without writing what it found.
void BM_CalcSearchEveryGaugeUnwritten(benchmark::State& state) {
    SearchQuery query;
    query.inductance = 4700;
    for (auto _ : state) benchmark::DoNotOptimize(findDesigns(query).size());
}
BENCHMARK(BM_CalcSearchEveryGaugeUnwritten)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// With a working frequency every found design gets its estimates and the
// list is ordered by Q: as a builder asks it, in the table and in JSON.
void BM_CalcFindAtFrequencyTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(runDiscarded({"--find", "4.7uH", "--freq", "7"}, ""));
}
BENCHMARK(BM_CalcFindAtFrequencyTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_CalcFindAtFrequencyJson(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(runDiscarded({"--find", "4.7uH", "--freq", "7", "--json"}, ""));
}
BENCHMARK(BM_CalcFindAtFrequencyJson)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Under a drive too: the flux, losses and rise of every fitting design.
void BM_CalcFindUnderDrive(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(runDiscarded({"--find", "4.7uH", "--freq", "7", "--irms", "1"}, ""));
}
BENCHMARK(BM_CalcFindUnderDrive)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Both materials at a frequency: the workbench's search on the page.
void BM_CalcFindAllMaterialsAtFrequency(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(runDiscarded({"--find", "4.7uH", "--freq", "7", "--material", "all"}, ""));
}
BENCHMARK(BM_CalcFindAllMaterialsAtFrequency)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Every ferrite part and gauge, the turns bisected against |Z| at every
// published point of 3.5 to 30 MHz.
void BM_CalcFindChokeOverARange(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(runDiscarded({"--find-choke", "1000", "--freq", "3.5-30"}, ""));
}
BENCHMARK(BM_CalcFindChokeOverARange)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace kestravo::calc
