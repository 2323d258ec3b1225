#include "calc/design_search.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "shared/results_panel.h"

namespace kestravo::calc {

namespace {

// A number at the start of text, after blanks; moves text past it.
std::optional<float> leadingNumber(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool fitsOneLayer(const Design& design) {
    const int p = static_cast<int>(design.record.wireMenuPos);
    return windingsReachTurns(design.windings[p - 1], design.record.turns360);
}

}  // namespace

bool rangeHolds(std::string_view freqRange, float megahertz) {
    std::string_view text = freqRange;
    const auto low = leadingNumber(text);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!low || !text.starts_with("to")) return false;
    text.remove_prefix(2);
    const auto high = leadingNumber(text);
    return high && *low <= megahertz && megahertz <= *high;
}

std::vector<int> sizesByDiameter() {
    std::vector<int> sizes;
    for (int p = 1; p < kCustomCorePosition; ++p) sizes.push_back(p);
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](int a, int b) { return kStandardCores[a - 1].od < kStandardCores[b - 1].od; });
    return sizes;
}

std::vector<int> catalogueMixes() {
    std::vector<int> mixes;
    for (int p = 1; p <= kMixPositions; ++p)
        if (p != kCustomMixPosition) mixes.push_back(p);
    return mixes;
}

std::vector<Design> findDesigns(const SearchQuery& query) {
    std::vector<Design> found;
    for (int size : sizesByDiameter()) {
        if (query.maxOD && kStandardCores[size - 1].od > *query.maxOD) continue;
        for (int mix : catalogueMixes()) {
            if (query.frequency && !rangeHolds(kMixes[mix - 1].freqRange, *query.frequency)) continue;
            for (int wire = 1; wire <= kWirePositions; ++wire) {
                if (query.wirePosition && wire != *query.wirePosition) continue;
                Design design = computeDesign({size, mix, wire, query.inductance});
                if (fitsOneLayer(design)) found.push_back(std::move(design));
            }
        }
    }
    return found;
}

}  // namespace kestravo::calc
