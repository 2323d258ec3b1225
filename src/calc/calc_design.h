// One design as the command line computes it: the record the designer's
// menus would leave for the same core, mix, gauge and inductance (results
// computed, tolerance set), and the figures no screen shows: the core's own
// AL value and the turns it gives, and every gauge's maximum windings.
#pragma once

#include <array>
#include <string>

#include "calc/result.h"
#include "model/design_record.h"
#include "model/wire_gauges.h"

namespace kestravo::calc {

struct DesignRequest {
    int sizePosition = 1;  // size list, 37 the custom core
    int mixPosition = 1;   // mix lists, 14 the custom mix
    int wirePosition = 1;  // wire list, 1 is 10 AWG
    float inductance = 0;  // nH
    // The custom core (in) and the custom permeability, when chosen.
    float customOD = 0, customID = 0, customHeight = 0;
    float customPerm = 0;
};

// What a design is asked by: the texts typed on the command line or in a
// batch line; empty for a field not given.
struct DesignFields {
    std::string part, wire, inductance;
    std::string od, id, height, mu;
    bool powerList = false;
};

// Reads and checks the fields; a refusal starts with the field's name
// ("wire: no wire gauge 25; …").
Result<DesignRequest> requestFrom(const DesignFields& fields);

struct Design {
    DesignRecord record;
    float coreAlValue = 0;   // nH per turn², from the core's cross-section alone
    float coreTurns360 = 0;  // turns that AL value gives for the inductance
    std::array<float, kWirePositions> windings{};  // maximum windings of each gauge, unrounded
};

Design computeDesign(const DesignRequest& request);

// "T50-2", "CUST-2", "T50-CUST": the part as the command line takes it.
std::string partName(const DesignRecord& record);
float awgOf(const DesignRecord& record);

}  // namespace kestravo::calc
