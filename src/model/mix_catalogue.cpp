#include "model/mix_catalogue.h"

namespace kestravo {

namespace {

bool isMixPosition(float p) {
    return p >= 1 && p <= kMixPositions && p == static_cast<float>(static_cast<int>(p));
}

}  // namespace

void selectMix(DesignRecord& r, float p) {
    if (!isMixPosition(p)) return;
    const MixRow& row = kMixes[static_cast<int>(p) - 1];
    r.mixName = row.name;
    r.ironCompound = row.ironCompound;
    r.density = row.density;
    r.freqRange = row.freqRange;
    r.permeability = p == kCustomMixPosition ? r.customPerm : row.permeability;
    r.tempCoeff = row.tempCoeff;
    r.mixColour1 = row.colour1;
    r.mixColour2 = row.colour2;
}

std::string_view mixLabel(int p) {
    if (p < 1 || p > kMixPositions) return {};
    return kMixes[p - 1].label;
}

bool isRfList(float p) { return p >= 1 && p <= kLastRfPosition; }

bool isPowerList(float p) { return p >= kLastRfPosition + 1 && p <= kMixPositions; }

}  // namespace kestravo
