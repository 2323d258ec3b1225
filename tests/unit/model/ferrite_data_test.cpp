// The ferrite tables made at build time hold the data files' own figures,
// row for row, and the materials give what the files say of them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/ferrite_data.h"
#include "model/ferrite_materials.h"
#include "unit/model/materials_csv.h"

namespace kestravo {
namespace {

using testing::csvNumber;
using testing::csvOptionalNumber;
using testing::CsvRow;
using testing::readMaterialsCsv;

TEST(FerriteData, MaterialsTableHoldsTheFilesFigures) {
    const std::vector<CsvRow> rows = readMaterialsCsv("ferrite_materials.csv");
    const auto table = ferriteMaterialRows();
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CsvRow& row = rows[k];
        const FerriteMaterialRow& m = table[k];
        const std::string& mix = row.at("material");
        EXPECT_EQ(m.name, mix);
        EXPECT_EQ(compositionName(m.composition), row.at("composition")) << mix;
        // µi is MAS's value, or its 25 °C table entry where MAS has a table.
        const bool fromTable = row.at("mu_initial_mas") == "(temperature table)";
        EXPECT_EQ(m.initialPermeability, csvNumber(row.at(fromTable ? "mu_initial_25C_table" : "mu_initial_mas"))) << mix;
        EXPECT_EQ(m.saturation25Tesla, csvNumber(row.at("bsat_25C_T"))) << mix;
        EXPECT_EQ(m.saturation25FieldAmpsPerMetre, csvNumber(row.at("bsat_25C_field_A_per_m"))) << mix;
        EXPECT_EQ(m.saturation100Tesla, csvNumber(row.at("bsat_100C_T"))) << mix;
        EXPECT_EQ(m.saturation100FieldAmpsPerMetre, csvNumber(row.at("bsat_100C_field_A_per_m"))) << mix;
        EXPECT_EQ(m.curieCelsius, csvNumber(row.at("curie_temperature_C"))) << mix;
        EXPECT_EQ(m.resistivityOhmMetre, csvNumber(row.at("resistivity_ohm_m"))) << mix;
        EXPECT_EQ(m.densityKgPerCubicMetre, csvNumber(row.at("density_kg_per_m3"))) << mix;
        EXPECT_EQ(m.earlierMasValues, row.at("values_at_0512b02_if_different")) << mix;
        EXPECT_EQ(m.source, row.at("source")) << mix;
        EXPECT_EQ(m.notes, row.at("notes")) << mix;
    }
}

TEST(FerriteData, PermeabilityTableHoldsEveryPointOfItsMaterial) {
    const std::vector<CsvRow> rows = readMaterialsCsv("ferrite_complex_permeability.csv");
    ASSERT_EQ(complexPermeabilityPoints().size(), rows.size());
    std::size_t next = 0;
    for (const FerriteMaterialRow& m : ferriteMaterialRows()) {
        for (const ComplexPermeabilityPoint& p : m.points) {
            ASSERT_LT(next, rows.size());
            const CsvRow& row = rows[next++];
            EXPECT_EQ(row.at("material"), m.name);
            EXPECT_EQ(p.frequencyHz, csvNumber(row.at("frequency_hz"))) << m.name;
            EXPECT_EQ(p.real, csvNumber(row.at("mu_real"))) << m.name << " at " << p.frequencyHz;
            EXPECT_EQ(p.imaginary, csvNumber(row.at("mu_imag"))) << m.name << " at " << p.frequencyHz;
        }
    }
    EXPECT_EQ(next, rows.size());
}

TEST(FerriteData, ToroidTableHoldsTheFilesFigures) {
    const std::vector<CsvRow> rows = readMaterialsCsv("ferrite_toroids.csv");
    const auto table = ferriteToroidRows();
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CsvRow& row = rows[k];
        const FerriteToroidRow& t = table[k];
        const std::string where = row.at("ft_size") + " " + row.at("mix");
        EXPECT_EQ(t.size, row.at("ft_size")) << where;
        EXPECT_EQ(t.mix, row.at("mix")) << where;
        EXPECT_EQ(t.fairRitePart, row.at("fair_rite_part")) << where;
        EXPECT_EQ(t.partMapping, row.at("part_mapping_source")) << where;
        EXPECT_EQ(t.odMm, csvOptionalNumber(row.at("od_mm"))) << where;
        EXPECT_EQ(t.idMm, csvOptionalNumber(row.at("id_mm"))) << where;
        EXPECT_EQ(t.heightMm, csvOptionalNumber(row.at("height_mm"))) << where;
        EXPECT_EQ(t.dimensionsSource, row.at("dims_source")) << where;
        EXPECT_EQ(t.alNanohenry, csvOptionalNumber(row.at("al_nH"))) << where;
        EXPECT_EQ(t.alTolerancePercent, csvOptionalNumber(row.at("al_tolerance_pct"))) << where;
        EXPECT_EQ(t.alSource, row.at("al_source")) << where;
        EXPECT_EQ(t.aeSquareMm, csvOptionalNumber(row.at("ae_mm2"))) << where;
        EXPECT_EQ(t.leMm, csvOptionalNumber(row.at("le_mm"))) << where;
        EXPECT_EQ(t.veCubicMm, csvOptionalNumber(row.at("ve_mm3"))) << where;
        EXPECT_EQ(t.effectiveSource, row.at("eff_params_source")) << where;
        EXPECT_EQ(t.notes, row.at("notes")) << where;
    }
}

// A few rows as the files give them, read off by hand.
TEST(FerriteData, RowsReadOffTheFilesByHand) {
    struct ToroidCase {
        std::string_view label;
        double odMm, idMm, heightMm;
        std::optional<double> al, tolerance, ae, le, ve;
    };
    const std::vector<ToroidCase> cases = {
        {"FT240-61", 61, 35.55, 12.7, 170, 25, 158, 145, 2.28e4},
        {"FT37-43", 9.5, 4.75, 3.175, 350, 20, 7.2, 20.7, 150},
        {"FT50-43", 12.7, 7.15, 4.9, 440, 20, 12.9, 29.5, std::nullopt},
        {"FT23-77", 6.09, 3.12, 1.65, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const ToroidCase& c : cases) {
        const FerriteToroidRow* found = nullptr;
        for (const FerriteToroidRow& t : ferriteToroidRows())
            if (t.label == c.label) found = &t;
        ASSERT_NE(found, nullptr) << c.label;
        EXPECT_EQ(found->odMm, c.odMm) << c.label;
        EXPECT_EQ(found->idMm, c.idMm) << c.label;
        EXPECT_EQ(found->heightMm, c.heightMm) << c.label;
        EXPECT_EQ(found->alNanohenry, c.al) << c.label;
        EXPECT_EQ(found->alTolerancePercent, c.tolerance) << c.label;
        EXPECT_EQ(found->aeSquareMm, c.ae) << c.label;
        EXPECT_EQ(found->leMm, c.le) << c.label;
        EXPECT_EQ(found->veCubicMm, c.ve) << c.label;
    }
    // The data's README counts each material's points; 43 starts at 10 kHz
    // with µ′ 816.0434106, µ″ 10.11279513 and ends at 3 GHz below zero.
    struct PointsCase {
        std::string_view material;
        std::size_t count;
    };
    for (const PointsCase c : {PointsCase{"31", 49}, PointsCase{"43", 207}, PointsCase{"52", 87}, PointsCase{"61", 198},
                               PointsCase{"67", 174}, PointsCase{"77", 56}})
        EXPECT_EQ(findFerriteMaterial(c.material).value->points.size(), c.count) << c.material;
    const auto points43 = findFerriteMaterial("43").value->points;
    EXPECT_EQ(points43.front().frequencyHz, 1e4);
    EXPECT_EQ(points43.front().real, 816.0434106);
    EXPECT_EQ(points43.front().imaginary, 10.11279513);
    EXPECT_EQ(points43.back().frequencyHz, 3e9);
    EXPECT_EQ(points43.back().real, -8.229961109);
}

// Each material's refusals name its first and last point as a reader would.
TEST(FerriteData, RefusalTextsNameTheMaterialAndItsRange) {
    struct Case {
        std::string_view material, outsideData;
    };
    for (const Case c : {Case{"31", "31 has data from 10 kHz to 1 GHz"}, Case{"43", "43 has data from 10 kHz to 3 GHz"},
                         Case{"52", "52 has data from 10 kHz to 1.68 GHz"},
                         Case{"61", "61 has data from 1 MHz to 1.8 GHz"}, Case{"67", "67 has data from 1 MHz to 823 MHz"},
                         Case{"77", "77 has data from 10 kHz to 1.8 GHz"}}) {
        const FerriteMaterial m = *findFerriteMaterial(c.material).value;
        EXPECT_EQ(m.outsideData, c.outsideData);
        EXPECT_EQ(m.aboveResonance, "above " + std::string(c.material) + "'s resonance: the winding is no longer an inductor");
        EXPECT_EQ(m.noDriveLoss, "no published loss data under drive for ferrite " + std::string(c.material));
    }
}

// All six materials, with or without a toroid in the data, as the materials
// file gives them; density in g/cm³.
TEST(FerriteMaterials, EveryMaterialWithItsFigures) {
    struct Case {
        std::string_view name, composition;
        double mui, bsat25, curie, densityGramsPerCm3, resistivity;
    };
    const std::vector<Case> cases = {
        {"31", "MnZn", 1500, 0.35, 130, 4.8, 3e5},  {"43", "NiZn", 800, 0.35, 130, 4.8, 1e3},
        {"52", "NiZn", 250, 0.40, 250, 4.8, 1e7},   {"61", "NiZn", 123.97, 0.247, 300, 4.8, 1e6},
        {"67", "NiZn", 41.11, 0.25, 450, 4.8, 1e5}, {"77", "MnZn", 1936.3, 0.517, 200, 4.8, 1},
    };
    ASSERT_EQ(ferriteMaterials().size(), cases.size());
    for (const Case& c : cases) {
        const Figure<FerriteMaterial> m = findFerriteMaterial(c.name);
        ASSERT_TRUE(m) << c.name;
        EXPECT_EQ(compositionName(m.value->composition), c.composition) << c.name;
        EXPECT_EQ(m.value->initialPermeability, c.mui) << c.name;
        EXPECT_EQ(m.value->saturation25Tesla, c.bsat25) << c.name;
        EXPECT_EQ(m.value->curieCelsius, c.curie) << c.name;
        EXPECT_DOUBLE_EQ(densityGramsPerCm3(*m.value), c.densityGramsPerCm3) << c.name;
        EXPECT_EQ(m.value->resistivityOhmMetre, c.resistivity) << c.name;
    }
    for (const std::string_view unknown : {"44", "", "43 ", "T43"}) {
        const auto m = findFerriteMaterial(unknown);
        EXPECT_FALSE(m) << unknown;
        EXPECT_EQ(m.reason, "no ferrite material of that number in the data");
    }
}

// The resistivities the data doubts: 31's implausible figure, the earlier
// MAS figures of 43 and 52, and 61's taken from the earlier MAS.
TEST(FerriteMaterials, ResistivityDoubtsAreTheDatas) {
    struct Case {
        std::string_view name;
        std::string_view doubtHolds;  // empty: no doubt
    };
    for (const Case c : {Case{"31", "implausibly high for MnZn"}, Case{"43", "0512b026 gave resistivity 1e7 ohm-m"},
                         Case{"52", "0512b026 gave resistivity 1e11 ohm-m"}, Case{"61", "OpenMagnetics/MAS@0512b026"},
                         Case{"67", ""}, Case{"77", ""}}) {
        const std::string doubt = resistivityDoubt(*findFerriteMaterial(c.name).value);
        if (c.doubtHolds.empty()) EXPECT_EQ(doubt, "") << c.name;
        else EXPECT_NE(doubt.find(c.doubtHolds), std::string::npos) << c.name << ": " << doubt;
    }
}

}  // namespace
}  // namespace kestravo
