// A design's address: written as the part, gauge and inductance with the
// custom figures the design uses, and read back to the same design; the
// texts that name no design the designer can show are refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "shared/design_address.h"

namespace kestravo {
namespace {

DesignInputs design(int size, int mix, int wire, float inductance, CoreDimensions core = {}, float perm = 0) {
    DesignInputs d;
    d.sizePosition = size;
    d.mixPosition = mix;
    d.wirePosition = wire;
    d.inductance = inductance;
    d.customCore = core;
    d.customPerm = perm;
    return d;
}

TEST(DesignAddress, ADesignIsWrittenAsItsPartGaugeAndInductanceAndReadBack) {
    const struct {
        DesignInputs design;
        const char* address;
    } cases[] = {
        {kStartDesign, "T5-1/10/400"},
        {design(14, 2, 7, 4700), "T50-2/22/4700"},
        {design(3, 8, 16, 0.5f), "T10-10/40/0.5"},  // "T10 " and its blank
        {design(36, 22, 1, 1e6f), "T520-52/10/1000000"},
        {design(12, 7, 8, 1000), "T37-8/24/1000"},  // mix 8 of the RF list
        {design(12, 16, 8, 1000), "T37-8/24/1000/power"},
        {design(12, 15, 8, 1000), "T37-2/24/1000/power"},
        {design(20, 18, 5, 33000), "T106-26/18/33000"},  // only the power list has 26
        {design(kCustomCorePosition, 2, 6, 2200, {0.75f, 0.4f, 0.25f}), "CUST-2/20/2200/od=0.75/id=0.4/height=0.25"},
        {design(14, kCustomMixPosition, 7, 4700, {}, 75), "T50-CUST/22/4700/mu=75"},
        {design(kCustomCorePosition, kCustomMixPosition, 1, 123.456f, {1.5f, 0.1f, 0.3f}, 0.001f),
         "CUST-CUST/10/123.456/od=1.5/id=0.1/height=0.3/mu=0.001"},
        // A custom position without custom figures entered: nothing to add.
        {design(kCustomCorePosition, kCustomMixPosition, 1, 400), "CUST-CUST/10/400"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designAddress(c.design), c.address);
        EXPECT_EQ(designFromAddress(c.address), c.design) << c.address;
    }
}

TEST(DesignAddress, AnAddressIsReadInEitherCaseAndAsTheEntriesReadNumbers) {
    const struct {
        const char* address;
        const char* as;
    } cases[] = {
        {"t50-2/22/4700", "T50-2/22/4700"},
        {"cust-cust/10/400/MU=75/OD=1/ID=.5/HEIGHT=.2", "CUST-CUST/10/400/od=1/id=0.5/height=0.2/mu=75"},
        {"T50-2/22/4.7E3", "T50-2/22/4700"},
        {"T50-2/22/4700/", "T50-2/22/4700"},
        {"T37-8/24/1000/POWER", "T37-8/24/1000/power"},
    };
    for (const auto& c : cases) {
        const std::optional<DesignInputs> read = designFromAddress(c.address);
        ASSERT_TRUE(read) << c.address;
        EXPECT_EQ(designAddress(*read), c.as);
    }
}

TEST(DesignAddress, TextsThatNameNoDesignOfTheDesignersAreRefused) {
    const char* refused[] = {
        "",
        "T50-2",
        "T50-2/22",
        "T50/22/4700",             // no mix
        "T51-2/22/4700",           // no such size
        "T50-9/22/4700",           // no such mix
        "T50-26/22/4700/power/power",
        "T50-1/22/4700/power",     // mix 1 is not on the power list
        "T50-2/23/4700",           // no such gauge
        "T50-2/42/4700",
        "T50-2/22/0",              // the entry takes 0 for the value before
        "T50-2/22/-4700",
        "T50-2/22/lots",
        "T50-2/22/1e39",           // not a single-precision figure
        "T50-2/22/0.00012345678",  // wider than the inductance's field
        "CUST-2/22/4700/od=0.4/id=0.75/height=0.25",  // the I.D must be below the O.D
        "CUST-2/22/4700/od=0.75/id=0.4",              // all three or none
        "CUST-2/22/4700/od=0.75/od=0.8/id=0.4/height=0.25",
        "T50-2/22/4700/od=0.75/id=0.4/height=0.25",   // custom figures of a catalogue core
        "T50-2/22/4700/mu=75",
        "T50-CUST/22/4700/mu=0",
        "T50-CUST/22/4700/mu=0.00123456",             // wider than the permeability's field
        "T50-2/22/4700/colour=red",
    };
    for (const char* address : refused) EXPECT_FALSE(designFromAddress(address)) << address;
}

TEST(DesignAddress, FiguresAreTheShortestTextsThatReadBack) {
    const struct {
        float figure;
        const char* text;
    } cases[] = {{4700, "4700"}, {0.1f, "0.1"}, {1.0f / 3, "0.33333334"}, {1e6f, "1000000"}, {123456789.0f, "123456790"},
                 {2.5e-7f, "2.5e-07"}, {0.00001f, "0.00001"}, {1e12f, "1e+12"}, {3e11f, "300000000000"}};
    for (const auto& c : cases) EXPECT_EQ(shortestNumberText(c.figure), c.text) << c.figure;
}

}  // namespace
}  // namespace kestravo
