// A design as a short text a person can read, type and send: the part as
// on the core's label, the gauge and the inductance in nH, and the custom
// figures where the design uses them ("T50-2/22/4700",
// "CUST-2/22/4700/od=0.75/id=0.4/height=0.25", "T50-CUST/22/4700/mu=75",
// "T37-8/22/4700/power" for the power list's mix 8). The web page keeps
// the design shown in its address this way.
//
// Every number is written as the shortest decimal that reads back to the
// same single-precision figure, so a design read from its address is the
// design that was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/design.h"

namespace kestravo {

std::string designAddress(const DesignInputs& design);

// The design an address names; none for a text that names no design the
// designer can show: an unknown size, mix or gauge, an inductance not
// above 0, custom figures the custom entry refuses (an I.D not below the
// O.D, a figure not above 0) or that do not fit its field, or anything
// else in the text.
std::optional<DesignInputs> designFromAddress(std::string_view address);

// The shortest decimal text that reads back to the figure, plain from
// 0.00001 to 11 digits before the point ("4700", "0.75", "1000000"), with
// an exponent beyond ("2.5e-07").
std::string shortestNumberText(float figure);

}  // namespace kestravo
