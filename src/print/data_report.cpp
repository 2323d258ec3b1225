#include "print/data_report.h"

#include <string>
#include <string_view>

#include "model/calculations.h"
#include "model/core_catalogue.h"
#include "model/design_record.h"
#include "platform/runtime/screen.h"
#include "shared/text_output.h"

namespace kestravo {

namespace pf = platform;

namespace {

// Epson ESC/P: ESC W 1 turns double-width printing on, ESC W 0 off.
constexpr std::string_view kDoubleWidthOn{"\x1bW\x01", 3};
constexpr std::string_view kDoubleWidthOff{"\x1bW\x00", 3};
constexpr std::string_view kFormFeed = "\f";

void newLine() { pf::printerText("", true); }

void printTitle() {
    pf::printerText("      ");
    pf::printerText(kDoubleWidthOn);
    pf::printerText(" R&K ENGINEERING SOFTWARE ");
    pf::printerText(kDoubleWidthOff);
    pf::printerText(" ");
    pf::printerText(std::string(33, ' '), true);
    pf::printerText("       ~~~~~~~~~~~~~~~~~~~~~~~~~                   ~~~~~~~~~~~~~~~~~~~~~~~~~~", true);
}

void printCoreLine(const DesignRecord& d) {
    if (d.sizeMenuPos == kCustomCorePosition) {
        // The custom core is named by its size number, its OD × 100.
        printerUnderTemplate("   TOROID            = T###", {d.customSize});
        pf::printerText("-");
        pf::printerText(d.mixName);
        pf::printerText(" CUSTOM", true);
    } else {
        pf::printerText("   TOROID            = ");
        pf::printerText(d.sizeName);
        pf::printerText(" - ");
        pf::printerText(d.mixName, true);
    }
}

void printElectricalSection(const DesignRecord& d) {
    pf::printerText("   INDUCTANCE in nh  = ");
    printerNumber(d.inductance);
    pf::printerText(std::string(30, ' ') + "NOTES:", true);
    printerUnderTemplate("   TURNS  360 degree =###### ", {d.turns360}, true);
    printerUnderTemplate("   TURNS  200 degree =###### ", {d.turns200}, true);
    printCoreLine(d);
    pf::printerText("   Type              = " + d.ironCompound, true);
    pf::printerText("   Freq. range       = " + d.freqRange + " MHz", true);
    pf::printerText("   color code        = " + d.colourName1 + "/" + d.colourName2, true);
    printerUnderTemplate("   TRUE AL value     = ###.### ", {d.alValue}, true);
    printerUnderTemplate("   Permeability      = ###.#", {d.permeability}, true);
    printerUnderTemplate("   Temp coeff.       = +###.### ppm/c°", {d.tempCoeff}, true);
    printerUnderTemplate("   DC Resistance     = ###.####### ohms", {dcResistance(d)}, true);
}

// A dimension in free format followed by its tolerance, both in inches.
void printToleratedDimension(std::string_view label, float value, float tolerance) {
    pf::printerText(label);
    printerNumber(value);
    pf::printerText("+/-");
    printerNumber(tolerance, true);
}

void printMechanicalSection(const DesignRecord& d) {
    pf::printerText("   MECHANICAL", true);
    pf::printerText("   ~~~~~~~~~~", true);
    printerUnderTemplate("   Wire length       =in ###.### ", {d.wireLength}, true);
    pf::printerText("   Wire diameter     =in");
    printerNumber(d.wireDia, true);
    printToleratedDimension("   Out side diameter =in", d.coreOD, d.dimTolerance);
    printToleratedDimension("   In  side diameter =in", d.coreID, d.dimTolerance);
    printToleratedDimension("   Heigth            =in", d.coreHeight, d.dimTolerance);
    // Path length, area and volume carry one, two and three times the
    // tolerance, as single-precision products.
    const float twice = d.dimTolerance * 2.0f;
    const float thrice = d.dimTolerance * 3.0f;
    printerUnderTemplate("   Mean core length  =cm ####.#### ", {d.pathLength});
    printerUnderTemplate("+/-.###", {d.dimTolerance}, true);
    printerUnderTemplate("   Cross sec. area   =cm ####.#### ", {d.crossSection});
    printerUnderTemplate("+/-.###", {twice}, true);
    printerUnderTemplate("   Core volume       =cc ####.#### ", {d.coreVolume});
    printerUnderTemplate("+/-.###", {thrice}, true);
    printerUnderTemplate("   Core weight       =gm ####.#### ", {d.coreWeight}, true);
    printerUnderTemplate("   Wire weight       =gm ####.#### ", {d.wireWeight}, true);
}

}  // namespace

void printDataReport() {
    const DesignRecord& d = design();
    pf::beginPrintJob();
    printTitle();
    printElectricalSection(d);
    newLine();
    printMechanicalSection(d);
    pf::printerText(kFormFeed, true);
    pf::endPrintJob("data sheet");
}

}  // namespace kestravo
