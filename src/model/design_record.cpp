#include "model/design_record.h"

namespace kestravo {

DesignRecord& design() {
    static DesignRecord record;
    return record;
}

void resetDesign(DesignRecord& r) {
    r.sizeName = "T5";
    r.coreSize = 5;
    r.coreOD = 0.05f;
    r.coreID = 0.025f;
    r.coreHeight = 0.025f;
    r.mixName = "1 ";
    r.ironCompound = "Carbonyl C      ";
    r.freqRange = " 0.15 to 3.00";
    r.permeability = 20;
    r.tempCoeff = 280;
    r.density = 6;
    r.mixColour1 = 9;
    r.mixColour2 = 8;
    r.wireDia = 0.1019f;
    r.wireOhmsPerKft = 1.018f;
    r.inductance = 400;
    r.lastInductance = 400;
    r.sizeMenuPos = 1;
    r.mixMenuPos = 1;
    r.wireMenuPos = 1;
    r.wireCursor = 1;
    r.mixPage = MixPage::Power;
    r.inMixMenu = false;
}

}  // namespace kestravo
