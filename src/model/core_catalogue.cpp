#include "model/core_catalogue.h"

namespace kestravo {

namespace {

constexpr std::string_view kCustomLabel = "CUST";

// The list position p as an index into kStandardCores, or -1 when p is not
// one of the standard positions.
int standardIndex(float p) {
    if (!(p >= 1 && p < kCustomCorePosition) || p != static_cast<float>(static_cast<int>(p))) return -1;
    return static_cast<int>(p) - 1;
}

}  // namespace

void selectCataloguePosition(DesignRecord& r, float p) {
    if (p == kCustomCorePosition) {
        r.coreSize = r.customSize;
        r.sizeName = kCustomLabel;
        r.coreOD = r.customOD;
        r.coreID = r.customID;
        r.coreHeight = r.customHeight;
        return;
    }
    const int index = standardIndex(p);
    if (index < 0) return;
    const CoreRow& row = kStandardCores[index];
    r.coreSize = row.sizeNumber;
    r.sizeName = row.designation;
    r.coreOD = row.od;
    r.coreID = row.id;
    r.coreHeight = row.height;
}

std::string_view catalogueLabel(int p) {
    if (p == kCustomCorePosition) return kCustomLabel;
    if (p < 1 || p > kCorePositions - 1) return {};
    return kStandardCores[p - 1].label;
}

}  // namespace kestravo
