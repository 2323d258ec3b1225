// The command line of kestravo-calc: options may stand before or after the
// arguments, with their value as the next argument or after "=" (--od=0.5);
// "--" ends the options. Only the shape is checked here (which options,
// how many arguments); the values are read by the modes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/catalogue_listing.h"
#include "calc/result.h"

namespace kestravo::calc {

enum class Mode { Single, Batch, Find, FindChoke, List, Help, Version };

struct Options {
    Mode mode = Mode::Single;
    Form form = Form::Text;
    std::vector<std::string> arguments;  // PART WIRE INDUCTANCE, or PART WIRE with --turns
    std::string batchFile;               // "-" for standard input
    std::string findInductance;
    std::string chokeImpedance;  // --find-choke's ohms
    std::string listWhat;
    std::optional<std::string> pdf, drawing;  // a file, or a directory for many designs
    std::optional<std::string> od, id, height, mu;
    bool power = false;
    std::optional<std::string> freq, wire, maxOD, sort, material;
    // The estimates: --freq above serves them too for one design.
    std::optional<std::string> turns, vrms, irms, maxRise;
};

// A refusal is the one line that names the fault.
Result<Options> parseCommandLine(const std::vector<std::string>& args);

}  // namespace kestravo::calc
