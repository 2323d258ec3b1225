// The one design record of the designer: the selected core, material and
// wire, the inductance asked for, every computed result, the custom entries,
// the fax items, the menus' positions and what the main screen shows.
//
// Every number is single precision (float), also positions and colour
// indices, because every stored quantity is rounded to single precision where
// it is stored; what the screen shows is typed (the mix page, the lit arrow
// marks). Lengths are inches except the mean path length (cm); areas cm²,
// volume cm³, weights grams, inductance nH, AL nH per turn².
//
// What a screen or the dispatcher asks of the running menu and of the main
// loop is its returned answer, never a field here. This header owns the
// data only; it draws nothing and knows no platform.
#pragma once

#include <array>
#include <string>

namespace kestravo {

// Which mix list stands beside the size list.
enum class MixPage { Rf, Power };

// Which of the four arrow marks (up and down triangles, ◄ and ►) are lit red.
struct LitArrowMarks {
    bool up = false, down = false, left = false, right = false;

    bool operator==(const LitArrowMarks&) const = default;
};

struct DesignRecord {
    // Core (size menu, custom-core entry).
    std::string sizeName;  // "T5", "T10 " (trailing blank kept), "T106", "CUST"
    float coreSize = 0;    // size number; 0 means no usable core
    float coreOD = 0;      // in
    float coreID = 0;      // in
    float coreHeight = 0;  // in

    // Material (mix menu).
    std::string mixName;       // "1 ", "10", "Cust"
    std::string ironCompound;  // 16 characters, blank-padded
    std::string freqRange;     // 13 characters, MHz
    float permeability = 0;
    float tempCoeff = 0;  // ppm per °C
    float density = 0;    // g per cm³
    float mixColour1 = 0;  // palette index
    float mixColour2 = 0;  // palette index
    std::string colourName1;  // 6 characters, set by the calculation
    std::string colourName2;

    // Wire (wire menu).
    float wireDia = 0;         // in
    float wireOhmsPerKft = 0;  // ohm per 1000 ft

    // Inductance (inductance entry).
    float inductance = 0;      // nH
    float lastInductance = 0;  // nH

    // Results (the calculation; dimTolerance by the tolerance rule).
    float turnArea = 0;      // cm²
    float crossSection = 0;  // cm²
    float pathLength = 0;    // cm
    float coreVolume = 0;    // cm³
    float alValue = 0;       // nH per turn², 360° winding
    float alValue200 = 0;    // nH per turn², 200° winding
    float turns360 = 0;
    float turns200 = 0;
    float wireLength = 0;  // in
    float wireWeight = 0;  // g
    float coreWeight = 0;  // g
    float dimTolerance = 0;  // in

    // Custom core and custom mix (custom-core entry).
    float customOD = 0;
    float customID = 0;
    float customHeight = 0;
    float customSize = 0;  // always customOD × 100
    float customPerm = 0;

    // Menu navigation.
    float sizeMenuPos = 0;
    float mixMenuPos = 0;
    float wireMenuPos = 0;
    float sizeCursor = 0;  // 1 to 37 while the size menu runs
    float mixCursor = 0;   // 1 to 22 while the mix menu runs
    float wireCursor = 0;  // 1 to 16 while the wire menu runs
    bool inMixMenu = false;  // the mix menu is running (the custom-core entry asks)

    // What the main screen shows.
    MixPage mixPage = MixPage::Power;  // the list on the screen
    LitArrowMarks arrowLit;

    // Fax items 1 to 9 ([0] unused).
    std::array<float, 10> faxItemSize{};
    std::array<float, 10> faxItemMix{};
    std::array<float, 10> faxItemQuantity{};
};

// The program's one design record.
DesignRecord& design();

// Stores the start design (T5, mix 1, 10 AWG, 400 nH, first menu positions,
// the power page as the mix page on the screen); custom entries and fax
// items are kept.
void resetDesign(DesignRecord& record);

}  // namespace kestravo
