// The catalogues as the screens hold them, for --list: core sizes with
// O.D, I.D and height; mixes with their list, µ, frequency range, compound,
// colour code and density; wire gauges with diameter and ohms per 1000 ft;
// the ferrite toroids (their rows in sizes, their materials in mixes, each
// row's material named; parts: each with its AL and where it came from).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestravo::calc {

enum class Form { Text, Json, Csv, Sheet };

// The listing of "sizes", "mixes", "wires" or "parts" in a form (not Sheet);
// nothing for another name.
std::optional<std::string> catalogueListing(std::string_view which, Form form);

// Whether there is a catalogue of that name to list.
bool isCatalogue(std::string_view which);

}  // namespace kestravo::calc
