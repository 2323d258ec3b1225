// The ferrite toroids offered: which rows of the data, their AL and effective
// constants with where each came from (the IEC 60205 figures checked against
// the data file's own computed columns), the lookup by label name and its
// refusals, and the notes of doubt.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "model/ferrite_catalogue.h"
#include "model/ring_constants.h"
#include "unit/model/materials_csv.h"

namespace kestravo {
namespace {

using testing::csvNumber;
using testing::CsvRow;
using testing::readMaterialsCsv;

FerritePart part(std::string_view name) {
    const FerritePartLookup found = findFerritePart(name);
    EXPECT_TRUE(found) << name << ": " << found.refusal;
    return found ? *found.part : FerritePart{};
}

// Ten sizes in each of 43, 61 and 77; FT-114A (no Fair-Rite part), FT-150
// and FT-193 (neither a part nor dimensions) are not offered.
TEST(FerriteCatalogue, OffersTheRowsWithDimensionsAndAPartNumber) {
    std::vector<std::string> expected;
    for (const char* size : {"FT23", "FT37", "FT50", "FT50A", "FT50B", "FT82", "FT87", "FT114", "FT140", "FT240"})
        for (const char* mix : {"43", "61", "77"}) expected.push_back(std::string(size) + "-" + mix);
    std::vector<std::string> offered;
    for (const FerritePart& p : ferriteParts()) offered.emplace_back(p.name);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(ferriteToroidMixes(), (std::vector<std::string_view>{"43", "61", "77"}));
    for (const FerritePart& p : ferriteParts()) {
        EXPECT_EQ(p.fairRitePart.size(), 10u) << p.name;
        EXPECT_EQ(p.fairRitePart.substr(0, 4), "59" + std::string(p.mix)) << p.name;
    }
}

// The 16 parts the data's README lists with a Fair-Rite AL carry it, with
// its tolerance and source; every other part's AL is computed.
TEST(FerriteCatalogue, MakersAlWhereTheDataHasItElseComputed) {
    const std::set<std::string> makers = {"FT37-43",  "FT50-43",  "FT50A-43", "FT82-43",  "FT114-43", "FT140-43",
                                          "FT240-43", "FT37-61",  "FT50A-61", "FT82-61",  "FT114-61", "FT140-61",
                                          "FT240-61", "FT82-77",  "FT140-77", "FT240-77"};
    for (const FerritePart& p : ferriteParts()) {
        const bool maker = makers.count(std::string(p.name)) > 0;
        EXPECT_EQ(p.alOrigin, maker ? AlOrigin::maker : AlOrigin::computed) << p.name;
        EXPECT_EQ(p.alTolerancePercent.has_value(), maker) << p.name;
        EXPECT_EQ(p.alSource.empty(), !maker) << p.name;
    }
    struct Case {
        std::string_view name;
        double al, tolerance;
    };
    for (const Case c : {Case{"FT240-61", 170, 25}, Case{"FT37-43", 350, 20}, Case{"FT240-43", 1075, 20},
                         Case{"FT82-77", 1270, 25}}) {
        const FerritePart p = part(c.name);
        EXPECT_EQ(p.alNanohenry, c.al) << c.name;
        EXPECT_EQ(p.alTolerancePercent, c.tolerance) << c.name;
    }
}

// FT-23: r1 = 1.56, r2 = 3.045, h = 1.65 mm; ln(r2/r1) = 0.668815;
// C1 = 2π/(1.65 × 0.668815) = 5.69364 mm⁻¹; in 77 (µi 1936.3)
// AL = 4π·10⁻⁷ × 1936.3 / 5693.64 m⁻¹ = 427.36 nH. FT-50B in 43 (µi 800):
// ln(6.35/3.95) = 0.474739, C1 = 2π/(12.7 × 0.474739) = 1.04213 mm⁻¹,
// AL = 4π·10⁻⁷ × 800 / 1042.13 = 964.67 nH. The data file gives 427.4 and
// 964.7.
TEST(FerriteCatalogue, ComputedAlIsTheOneWorkedByHand) {
    struct Case {
        std::string_view name;
        double c1PerMm, al;
    };
    for (const Case c : {Case{"FT23-77", 5.69364, 427.36}, Case{"FT50B-43", 1.04213, 964.67}}) {
        const FerritePart p = part(c.name);
        EXPECT_EQ(p.alOrigin, AlOrigin::computed) << c.name;
        EXPECT_NEAR(rectangularRingConstants(p.odMm, p.idMm, p.heightMm).c1PerMm, c.c1PerMm, 1e-5) << c.name;
        EXPECT_NEAR(p.alNanohenry, c.al, 0.005 * c.al) << c.name;
    }
}

// The model's IEC 60205 figures of every row with dimensions against the data
// file's own computed columns (given to four figures).
TEST(FerriteCatalogue, RingConstantsMatchTheFilesComputedColumns) {
    for (const CsvRow& row : readMaterialsCsv("ferrite_toroids.csv")) {
        if (row.at("id_mm").empty()) continue;
        const std::string where = row.at("ft_size") + " " + row.at("mix");
        const RingConstants ring =
            rectangularRingConstants(csvNumber(row.at("od_mm")), csvNumber(row.at("id_mm")), csvNumber(row.at("height_mm")));
        for (const auto& [column, figure] : {std::pair{"ae_mm2_iec60205_calc", ring.aeSquareMm},
                                             std::pair{"le_mm_iec60205_calc", ring.leMm},
                                             std::pair{"ve_mm3_iec60205_calc", ring.veCubicMm}}) {
            const double given = csvNumber(row.at(column));
            EXPECT_NEAR(figure, given, 0.001 * given) << where << " " << column;
        }
    }
    for (const FerritePart& p : ferriteParts()) {
        if (p.alOrigin != AlOrigin::computed) continue;
        for (const CsvRow& row : readMaterialsCsv("ferrite_toroids.csv")) {
            if (row.at("ft_size") != p.size || row.at("mix") != p.mix) continue;
            const double given = csvNumber(row.at("al_nH_calc_from_mu_i"));
            EXPECT_NEAR(p.alNanohenry, given, 0.005 * given) << p.name;
        }
    }
}

TEST(FerriteCatalogue, RingConstantsOfNoRingAreZero) {
    for (const auto& [od, id, h] : {std::tuple{10.0, 10.0, 2.0}, std::tuple{10.0, 12.0, 2.0}, std::tuple{10.0, 0.0, 2.0},
                                    std::tuple{10.0, 5.0, 0.0}, std::tuple{10.0, 5.0, -1.0}}) {
        const RingConstants ring = rectangularRingConstants(od, id, h);
        EXPECT_EQ(ring.c1PerMm, 0) << od << " " << id << " " << h;
        EXPECT_EQ(ring.veCubicMm, 0);
    }
    EXPECT_EQ(alFromPermeability(800, 0), 0);
}

// Ae, le and Ve: the row's own where it gives them, each marked, else the
// IEC 60205 figures from its dimensions.
TEST(FerriteCatalogue, EffectiveConstantsSourcedOrComputed) {
    using enum ConstantOrigin;
    struct Case {
        std::string_view name;
        EffectiveConstant ae, le, ve;
    };
    for (const Case& c : {Case{"FT37-43", {7.2, sourced}, {20.7, sourced}, {150, sourced}},
                          Case{"FT50-43", {12.9, sourced}, {29.5, sourced}, {390.7, computed}},
                          Case{"FT23-43", {2.361, computed}, {13.44, computed}, {31.74, computed}},
                          Case{"FT240-77", {157, sourced}, {144, sourced}, {2.28e4, sourced}}}) {
        const FerritePart p = part(c.name);
        for (const auto& [got, want] : {std::pair{p.aeSquareMm, c.ae}, std::pair{p.leMm, c.le}, std::pair{p.veCubicMm, c.ve}}) {
            EXPECT_EQ(got.origin, want.origin) << c.name;
            EXPECT_NEAR(got.value, want.value, 0.001 * want.value) << c.name;
        }
    }
}

TEST(FerriteCatalogue, DimensionsInMillimetresAndInches) {
    const FerritePart p = part("FT240-43");
    EXPECT_EQ(p.odMm, 61);
    EXPECT_EQ(p.idMm, 35.55);
    EXPECT_EQ(p.heightMm, 12.7);
    EXPECT_NEAR(p.odInches(), 2.401575, 1e-6);  // 61 / 25.4
    EXPECT_NEAR(p.idInches(), 1.399606, 1e-6);
    EXPECT_NEAR(p.heightInches(), 0.5, 1e-12);
    EXPECT_EQ(p.fairRitePart, "5943003801");
    EXPECT_EQ(p.size, "FT-240");
}

TEST(FerriteCatalogue, LookupByLabelNameOrRefusalWithTheReason) {
    struct Case {
        std::string_view typed;
        std::string_view found;    // the part's name, or empty
        std::string_view refusal;  // when nothing is found
    };
    const std::vector<Case> cases = {
        {"FT240-61", "FT240-61", ""},
        {"ft240-61", "FT240-61", ""},
        {"FT-240-61", "FT240-61", ""},
        {"ft-50a-77", "FT50A-77", ""},
        {"  FT50B-43 ", "FT50B-43", ""},
        {"FT150-43", "", "no Fair-Rite part and no dimensions in the data for FT150-43"},
        {"ft-193-77", "", "no Fair-Rite part and no dimensions in the data for FT193-77"},
        {"FT114A-61", "", "no Fair-Rite part in the data for FT114A-61"},
        {"FT114A-43", "", "no Fair-Rite part in the data for FT114A-43"},
        {"FT37-31", "", "ferrite 31 has material data but no toroid in the data"},
        {"FT240-67", "", "ferrite 67 has material data but no toroid in the data"},
        {"FT37-99", "", "no ferrite material 99 in the data"},
        {"FT999-43", "", "no ferrite toroid FT999 in the data"},
        {"FT-240", "", "a ferrite toroid is named by its size and mix, as FT37-43"},
        {"FT240", "", "a ferrite toroid is named by its size and mix, as FT37-43"},
        {"T37-43", "", "a ferrite toroid is named by its size and mix, as FT37-43"},
        {"", "", "a ferrite toroid is named by its size and mix, as FT37-43"},
    };
    for (const Case& c : cases) {
        const FerritePartLookup found = findFerritePart(c.typed);
        if (!c.found.empty()) {
            ASSERT_TRUE(found) << c.typed << ": " << found.refusal;
            EXPECT_EQ(found.part->name, c.found);
            EXPECT_EQ(found.refusal, "");
        } else {
            EXPECT_FALSE(found) << c.typed;
            EXPECT_EQ(found.refusal, c.refusal) << c.typed;
        }
    }
}

// The data's doubts reach the parts they concern: MAS disagreeing with itself
// on 5977000601, the FT-50's two outside diameters (the 43 part is told of
// the note on the 61 and 77 rows, once), and part numbers inferred from
// dimensions.
TEST(FerriteCatalogue, NotesOfDoubtAreKeptAsShortTexts) {
    struct Case {
        std::string_view name;
        std::vector<std::string_view> holds;  // one text each, in order
    };
    const std::vector<Case> cases = {
        {"FT82-77", {"MAS disagrees with itself on 5977000601"}},
        {"FT82-43", {"FT82-77: MAS disagrees with itself"}},
        {"FT50-43", {"FT50-61: MAS gives 13.0 mm OD for this suffix; the 43 part is given as 12.7 mm"}},
        {"FT50-61", {"MAS gives 13.0 mm OD"}},
        {"FT50B-61", {"Fair-Rite part 5961001901 inferred: double-height FT-50A"}},
        {"FT87-43", {"Amidon list does not offer FT-87", "Fair-Rite part 5943001801 inferred from OD"}},
        {"FT240-43", {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> notes = partNotes(part(c.name));
        ASSERT_EQ(notes.size(), c.holds.size()) << c.name << ": " << (notes.empty() ? "" : notes.front());
        for (std::size_t k = 0; k < notes.size(); ++k)
            EXPECT_NE(notes[k].find(c.holds[k]), std::string::npos) << c.name << ": " << notes[k];
    }
    EXPECT_TRUE(part("FT50B-43").partNumberInferred());
    EXPECT_TRUE(part("FT87-77").partNumberInferred());
    EXPECT_FALSE(part("FT50A-43").partNumberInferred());
}

}  // namespace
}  // namespace kestravo
