// Records put in the order of a key, keeping their order among equals. The
// keys are sorted with the records' places, so each record moves once,
// however large it is.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace kestravo::calc {

template <typename Record, typename Key>
std::vector<Record> sortedByKey(std::vector<Record> records, Key key) {
    std::vector<std::pair<double, std::size_t>> keys;
    keys.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) keys.emplace_back(key(records[i]), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (const auto& k : keys) sorted.push_back(std::move(records[k.second]));
    return sorted;
}

}  // namespace kestravo::calc
