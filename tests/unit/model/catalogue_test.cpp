#include <gtest/gtest.h>

#include <string>

#include "model/core_catalogue.h"
#include "model/design_record.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"

namespace kestravo {
namespace {

DesignRecord startDesign() {
    DesignRecord r;
    resetDesign(r);
    return r;
}

// ---- Core catalogue ----

TEST(CoreCatalogue, StandardRowsAreConsistentCores) {
    for (int p = 1; p < kCustomCorePosition; ++p) {
        SCOPED_TRACE(p);
        const CoreRow& row = kStandardCores[p - 1];
        const std::string designation(row.designation);
        ASSERT_EQ(designation.substr(0, 1), "T");
        EXPECT_EQ(std::stoi(designation.substr(1)), row.sizeNumber);
        std::string padded = designation;
        padded.resize(4, ' ');
        EXPECT_EQ(row.label, padded);
        EXPECT_EQ(catalogueLabel(p), row.label);
        EXPECT_GT(row.id, 0);
        EXPECT_GT(row.height, 0);
        EXPECT_LT(row.id, row.od);
    }
}

TEST(CoreCatalogue, SelectionStoresTheDesignationAsListed) {
    struct Case {
        float position;
        const char* name;
    };
    for (const Case c : {Case{2, "T7"}, Case{3, "T10 "}, Case{4, "T12"}, Case{20, "T106"}, Case{36, "T520"}}) {
        DesignRecord r;
        selectCataloguePosition(r, c.position);
        EXPECT_EQ(r.sizeName, c.name);
    }
}

TEST(CoreCatalogue, FirstRowIsTheStartCore) {
    DesignRecord selected = startDesign();
    selected.sizeName.clear();
    selected.coreSize = selected.coreOD = selected.coreID = selected.coreHeight = 0;
    selectCataloguePosition(selected, 1);
    const DesignRecord start = startDesign();
    EXPECT_EQ(selected.sizeName, start.sizeName);
    EXPECT_EQ(selected.coreSize, start.coreSize);
    EXPECT_EQ(selected.coreOD, start.coreOD);
    EXPECT_EQ(selected.coreID, start.coreID);
    EXPECT_EQ(selected.coreHeight, start.coreHeight);
}

TEST(CoreCatalogue, StandardRowIsCopiedWhole) {
    DesignRecord r;
    selectCataloguePosition(r, 14);
    EXPECT_EQ(r.sizeName, "T50");
    EXPECT_EQ(r.coreSize, 50);
    EXPECT_EQ(r.coreOD, 0.5f);
    EXPECT_EQ(r.coreID, 0.303f);
    EXPECT_EQ(r.coreHeight, 0.19f);
}

TEST(CoreCatalogue, CustomPositionCopiesTheCustomEntries) {
    DesignRecord r = startDesign();
    selectCataloguePosition(r, kCustomCorePosition);
    EXPECT_EQ(r.sizeName, "CUST");
    EXPECT_EQ(r.coreSize, 0);
    EXPECT_EQ(r.coreOD, 0);
    EXPECT_EQ(r.coreID, 0);
    EXPECT_EQ(r.coreHeight, 0);

    r.customOD = 0.5f;
    r.customID = 0.3f;
    r.customHeight = 0.2f;
    r.customSize = 50;
    selectCataloguePosition(r, kCustomCorePosition);
    EXPECT_EQ(r.coreSize, 50);
    EXPECT_EQ(r.coreOD, 0.5f);
    EXPECT_EQ(r.coreID, 0.3f);
    EXPECT_EQ(r.coreHeight, 0.2f);
    EXPECT_EQ(catalogueLabel(kCustomCorePosition), "CUST");
}

TEST(CoreCatalogue, PositionsOutsideTheListChangeNothing) {
    for (const float p : {0.0f, 38.0f, -1.0f, 14.5f}) {
        SCOPED_TRACE(p);
        DesignRecord r = startDesign();
        selectCataloguePosition(r, p);
        EXPECT_EQ(r.sizeName, "T5");
        EXPECT_EQ(r.coreSize, 5);
        EXPECT_EQ(r.coreOD, 0.05f);
        EXPECT_EQ(r.coreID, 0.025f);
        EXPECT_EQ(r.coreHeight, 0.025f);
    }
    EXPECT_EQ(catalogueLabel(0), "");
    EXPECT_EQ(catalogueLabel(38), "");
}

// ---- Mix catalogue ----

TEST(MixCatalogue, TextFieldsHaveTheirFixedWidths) {
    for (int p = 1; p <= kMixPositions; ++p) {
        SCOPED_TRACE(p);
        const MixRow& row = kMixes[p - 1];
        EXPECT_EQ(row.ironCompound.size(), 16u);
        EXPECT_EQ(row.freqRange.size(), 13u);
        EXPECT_TRUE(row.name.size() == 2 || row.name == "Cust");
        EXPECT_EQ(mixLabel(p), row.label);
        if (isPowerList(static_cast<float>(p))) {
            EXPECT_EQ(row.freqRange, "  N/A        ");
        }
    }
    EXPECT_EQ(mixLabel(9), "-12 ");
    EXPECT_EQ(mixLabel(14), "CUST");
    EXPECT_EQ(mixLabel(0), "");
    EXPECT_EQ(mixLabel(23), "");
}

TEST(MixCatalogue, FirstRowIsTheStartMaterial) {
    DesignRecord selected;
    selectMix(selected, 1);
    const DesignRecord start = startDesign();
    EXPECT_EQ(selected.mixName, start.mixName);
    EXPECT_EQ(selected.ironCompound, start.ironCompound);
    EXPECT_EQ(selected.freqRange, start.freqRange);
    EXPECT_EQ(selected.permeability, start.permeability);
    EXPECT_EQ(selected.tempCoeff, start.tempCoeff);
    EXPECT_EQ(selected.density, start.density);
    EXPECT_EQ(selected.mixColour1, start.mixColour1);
    EXPECT_EQ(selected.mixColour2, start.mixColour2);
}

TEST(MixCatalogue, EightAppearsInBothListsWithDifferentColours) {
    struct Case {
        float position;
        const char* freqRange;
        float colour1, colour2;
    };
    for (const Case c : {Case{7, " 0.02 to 1.00", 12, 8}, Case{16, "  N/A        ", 14, 4}}) {
        SCOPED_TRACE(c.position);
        DesignRecord r;
        selectMix(r, c.position);
        EXPECT_EQ(r.mixName, "8 ");
        EXPECT_EQ(r.permeability, 35);
        EXPECT_EQ(r.freqRange, c.freqRange);
        EXPECT_EQ(r.mixColour1, c.colour1);
        EXPECT_EQ(r.mixColour2, c.colour2);
    }
}

TEST(MixCatalogue, CustomMixTakesThePermeabilityEnteredAtSelection) {
    DesignRecord r = startDesign();
    selectMix(r, kCustomMixPosition);
    EXPECT_EQ(r.mixName, "Cust");
    EXPECT_EQ(r.ironCompound, "CUSTOM MIX      ");
    EXPECT_EQ(r.permeability, 0);
    EXPECT_EQ(r.density, 0.000000001f);

    r.customPerm = 125;
    EXPECT_EQ(r.permeability, 0);
    selectMix(r, kCustomMixPosition);
    EXPECT_EQ(r.permeability, 125);

    r.customPerm = 300;
    selectMix(r, 1);
    EXPECT_EQ(r.permeability, 20);
}

TEST(MixCatalogue, NonMagneticMixIsZero) {
    DesignRecord r;
    selectMix(r, 13);
    EXPECT_EQ(r.mixName, "0 ");
    EXPECT_EQ(r.permeability, 1);
}

TEST(MixCatalogue, PositionsOutsideTheListChangeNothing) {
    for (const float p : {0.0f, 23.0f, 2.5f}) {
        SCOPED_TRACE(p);
        DesignRecord r = startDesign();
        selectMix(r, p);
        EXPECT_EQ(r.mixName, "1 ");
        EXPECT_EQ(r.permeability, 20);
        EXPECT_EQ(r.mixColour1, 9);
    }
}

TEST(MixCatalogue, ListsSplitAfterTheCustomMix) {
    struct Case {
        float position;
        bool rf, power;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{14, true, false}, Case{15, false, true},
                         Case{22, false, true}, Case{23, false, false}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(isRfList(c.position), c.rf);
        EXPECT_EQ(isPowerList(c.position), c.power);
    }
}

// ---- Wire gauges ----

TEST(WireGauges, SelectionCopiesDiameterAndResistance) {
    DesignRecord r = startDesign();
    selectWire(r, 8);
    EXPECT_EQ(r.wireDia, 0.0201f);
    EXPECT_EQ(r.wireOhmsPerKft, 26.17f);
    for (const float p : {0.0f, 17.0f, 3.5f}) {
        selectWire(r, p);
        EXPECT_EQ(r.wireDia, 0.0201f) << p;
    }
    selectWire(r, 1);
    EXPECT_EQ(r.wireDia, startDesign().wireDia);
    EXPECT_EQ(r.wireOhmsPerKft, startDesign().wireOhmsPerKft);
}

TEST(WireGauges, PositionsRunFromTenToFortyAwg) {
    EXPECT_EQ(gauge(1), 10);
    EXPECT_EQ(gauge(8), 24);
    EXPECT_EQ(gauge(16), 40);
}

}  // namespace
}  // namespace kestravo
