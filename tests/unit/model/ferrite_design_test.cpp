// A winding on a ferrite toroid: the design worked by hand, the iron-powder
// design's rules for the copper, the figures at a frequency and under drive
// worked by hand from the data's rows, above the material's resonance, the
// refusals, and finite figures over every part and frequency of the data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/copper_skin_effect.h"
#include "model/design.h"
#include "model/ferrite_design.h"
#include "model/ferrite_frequency.h"
#include "model/winding_turns.h"

namespace kestravo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int k26Awg = 9;

FerritePart part(std::string_view name) { return *findFerritePart(name).part; }

FerriteDesign design(std::string_view name, int wirePosition, float inductance) {
    const Figure<FerriteDesign> d = designFerrite({part(name), wirePosition, inductance});
    EXPECT_TRUE(d) << name << ": " << d.reason;
    return d ? *d.value : FerriteDesign{};
}

// 10 µH on FT37-43 (AL 350) with 26 AWG (0.0159 in, 41.62 Ω per 1000 ft):
//   turns √(10000/350) = 5.345225
//   OD 9.5/25.4 = 0.374016 in, ID 4.75/25.4 = 0.187008 in, height 0.125 in
//   mean path (0.374016 + 0.187008) × 2.54 × 3.14159 / 2 = 2.238383 cm
//   one turn 2 × 0.125 + 0.187008 + 2 × 0.0159 = 0.468808 in
//   wire 0.468808 × 5.345225 × 1.05 + 2.238383 = 4.869560 in
//   DC resistance 41.62 × 4.869560 / 12000 = 0.0168893 Ω
//   copper (0.0159/2)² × 3.14159 × 4.869560 in³ × 8.89 × 16.387064 g = 0.140856 g
//   core 150 mm³ × 4.8 g/cm³ = 0.72 g
//   26 AWG on the list (0.1019/1.261138⁸ = 0.0159248 in) in the hole:
//   ((0.187008 − 2 × 0.0159248) × 3.14159 + 0.0025133) / (0.0159248 + 0.0008)
//   = 29.2953 turns, shown 29: the 5.35 turns fit.
TEST(FerriteDesign, TenMicrohenriesOnFt37InMix43) {
    const FerriteDesign d = design("FT37-43", k26Awg, 10000);
    EXPECT_NEAR(d.turns, 5.345225, 1e-5);
    EXPECT_NEAR(d.coreOD, 0.374016, 1e-6);
    EXPECT_NEAR(d.coreID, 0.187008, 1e-6);
    EXPECT_NEAR(d.coreHeight, 0.125, 1e-7);
    EXPECT_NEAR(d.pathLength, 2.238383, 1e-6);
    EXPECT_EQ(d.awg, 26);
    EXPECT_NEAR(d.wireLength, 4.869560, 1e-5);
    EXPECT_NEAR(d.dcResistance, 0.0168893, 1e-7);
    EXPECT_NEAR(d.wireWeight, 0.140856, 1e-6);
    EXPECT_NEAR(d.coreWeight, 0.72, 1e-6);
    EXPECT_NEAR(d.windings.windings[k26Awg - 1], 29.2953, 1e-3);
    EXPECT_EQ(d.windings.shown[k26Awg - 1], 29);
    EXPECT_TRUE(d.fitsOneLayer());
}

// 100 µH on FT23-43 (computed AL 176.57: 23.8 turns) in 10 AWG: the 0.1019 in
// wire passes the 0.1228 in hole, but only once across it.
TEST(FerriteDesign, AWireTooThickForTheHoleDoesNotFit) {
    const FerriteDesign d = design("FT23-43", 1, 100000);
    EXPECT_NEAR(d.turns, std::sqrt(100000 / 176.567), 1e-3);
    EXPECT_EQ(d.windings.windings[0], 1);
    EXPECT_FALSE(d.fitsOneLayer());
    EXPECT_TRUE(design("FT23-43", 16, 100000).fitsOneLayer());
}

// The copper is worked by the iron-powder designer's rules: a custom core of
// the same inches wound with the same turns takes the same wire, resistance
// and copper, and its wire list is the same.
TEST(FerriteDesign, CopperAsTheIronPowderDesignWorksIt) {
    for (const char* name : {"FT37-43", "FT114-61", "FT240-77"})
        for (const int wire : {1, k26Awg, 16}) {
            const FerriteDesign d = design(name, wire, 25000);
            const CoreDimensions ring{d.coreOD, d.coreID, d.coreHeight};
            const auto wound = inputsForTurns({kCustomCorePosition, 2, wire, 1000, ring, 0}, d.turns);
            ASSERT_TRUE(wound) << name;
            const DesignResult iron = computeDesign(*wound.value);
            ASSERT_NEAR(iron.turns360, d.turns, 1e-5 * d.turns) << name;
            EXPECT_EQ(iron.pathLength, d.pathLength) << name;
            EXPECT_NEAR(iron.wireLength, d.wireLength, 1e-5 * d.wireLength) << name << " " << wire;
            EXPECT_NEAR(iron.dcResistance, d.dcResistance, 1e-5 * d.dcResistance) << name << " " << wire;
            EXPECT_NEAR(iron.wireWeight, d.wireWeight, 1e-5 * d.wireWeight) << name << " " << wire;
            EXPECT_EQ(iron.windings, d.windings.windings) << name;
            EXPECT_EQ(iron.windingsShown, d.windings.shown) << name;
        }
}

TEST(FerriteDesign, InductanceOfTurnsWithTheCoresAl) {
    // FT240-61, AL 170: 10 turns wind 17 000 nH, half a turn 42.5 nH.
    EXPECT_DOUBLE_EQ(*ferriteInductanceForTurns(part("FT240-61"), 10).value, 17000);
    EXPECT_DOUBLE_EQ(*ferriteInductanceForTurns(part("FT240-61"), 0.5).value, 42.5);
    // The turns a design winds give its inductance back.
    for (const FerritePart& p : ferriteParts()) {
        const FerriteDesign d = design(p.name, 8, 4700);
        EXPECT_NEAR(*ferriteInductanceForTurns(p, d.turns).value, 4700, 4700 * 1e-6) << p.name;
    }
    for (const double turns : {0.0, -1.0, kNaN, kInf}) EXPECT_FALSE(ferriteInductanceForTurns(part("FT240-61"), turns));
    EXPECT_FALSE(ferriteInductanceForTurns(FerritePart{}, 10));
}

TEST(FerriteDesign, InputsThatAreNoDesignAreRefusedSayingWhy) {
    struct Case {
        FerriteInputs inputs;
        std::string_view reason;
    };
    const FerritePart ft37 = part("FT37-43");
    FerritePart noMaterial = ft37;
    noMaterial.mix = "99";
    for (const Case& c : {Case{{ft37, 0, 1000}, "the wire position must be from 1 to 16"},
                          Case{{ft37, 17, 1000}, "the wire position must be from 1 to 16"},
                          Case{{ft37, 1, 0}, "the inductance must be a finite number of nH above 0"},
                          Case{{ft37, 1, -5}, "the inductance must be a finite number of nH above 0"},
                          Case{{ft37, 1, static_cast<float>(kNaN)}, "the inductance must be a finite number of nH above 0"},
                          Case{{ft37, 1, static_cast<float>(kInf)}, "the inductance must be a finite number of nH above 0"},
                          Case{{FerritePart{}, 1, 1000}, "the part has no AL value"},
                          Case{{noMaterial, 1, 1000}, "the part's mix is not a ferrite material of the data"}}) {
        const auto d = designFerrite(c.inputs);
        EXPECT_FALSE(d) << c.reason;
        EXPECT_EQ(d.reason, c.reason);
    }
}

// 10 µH on FT37-43 with 26 AWG at 1 MHz, a row of the data: µ′ 851.3550816,
// µ″ 48, and 43's µi 800:
//   inductance 10000 × 851.3550816 / 800 = 10641.94 nH
//   reactance 2π × 1e6 × 10e-6 × 851.3550816 / 800 = 66.86527 Ω
//   core loss 2π × 1e6 × 10e-6 × 48 / 800 = 3.769911 Ω
// with the copper's 0.0168893 Ω times its skin-effect ratio at 1 MHz in
// series.
TEST(FerriteAtFrequency, ImpedanceAndQWorkedByHandFromTheData) {
    const FerriteDesign d = design("FT37-43", k26Awg, 10000);
    const auto e = ferriteAtFrequency(d, 1e6);
    ASSERT_TRUE(e) << e.reason;
    const double rac = 0.0168893 * roundWireResistanceRatio(0.0159 * 0.0254, 1e6);
    EXPECT_NEAR(e.value->acResistanceOhm, rac, 1e-6);
    EXPECT_NEAR(e.value->coreLossResistanceOhm, 3.769911, 1e-5);
    EXPECT_NEAR(*e.value->reactanceOhm.value, 66.86527, 1e-4);
    EXPECT_NEAR(*e.value->inductanceNanohenry.value, 10641.94, 0.01);
    EXPECT_NEAR(e.value->impedanceOhm, std::hypot(3.769911 + rac, 66.86527), 1e-4);
    EXPECT_NEAR(*e.value->q.value, 66.86527 / (3.769911 + rac), 1e-4);
    EXPECT_EQ(e.value->initialPermeability, 800);
    EXPECT_EQ(e.value->permeability.real, 851.3550816);
}

// 43 at 2 GHz, between the rows at 1.931432726 GHz (−2.623242801,
// 8.964492093) and 2.010319994 GHz (−2.697527559, 9.045510866): share
// log10(2e9/1931432726)/log10(2010319994/1931432726) = 0.871434, µ′ =
// −2.687977, µ″ = 9.035095. The winding is no inductor there; its loss
// resistance is 2π × 2e9 × 10e-6 × 9.035095 / 800 = 1419.229 Ω and its
// reactance, in size 2π × 2e9 × 10e-6 × 2.687977 / 800 = 422.226 Ω, still
// counts in |Z|.
TEST(FerriteAtFrequency, AboveResonanceNoInductanceNoQButImpedance) {
    const FerriteDesign d = design("FT37-43", k26Awg, 10000);
    const auto e = ferriteAtFrequency(d, 2e9);
    ASSERT_TRUE(e) << e.reason;
    EXPECT_NEAR(e.value->permeability.real, -2.687977, 1e-6);
    for (const Figure<double>& f : {e.value->inductanceNanohenry, e.value->reactanceOhm, e.value->q}) {
        EXPECT_FALSE(f);
        EXPECT_EQ(f.reason, "above 43's resonance: the winding is no longer an inductor");
    }
    EXPECT_NEAR(e.value->coreLossResistanceOhm, 1419.229, 1e-3);
    EXPECT_NEAR(e.value->impedanceOhm, std::hypot(1419.229 + e.value->acResistanceOhm, 422.226), 1e-3);
    // Every published point of 43 where µ′ ≤ 0 gives no inductance, and a
    // finite |Z| above the loss resistance alone.
    int aboveResonance = 0;
    const auto points = findFerriteMaterial("43").value->points;
    for (const ComplexPermeabilityPoint& p : points) {
        const auto at = ferriteAtFrequency(d, p.frequencyHz);
        ASSERT_TRUE(at);
        EXPECT_EQ(at.value->inductanceNanohenry.value.has_value(), p.real > 0) << p.frequencyHz;
        EXPECT_EQ(at.value->q.value.has_value(), p.real > 0) << p.frequencyHz;
        if (p.real > 0) continue;
        ++aboveResonance;
        EXPECT_TRUE(std::isfinite(at.value->impedanceOhm));
        EXPECT_GE(at.value->impedanceOhm, at.value->coreLossResistanceOhm);
    }
    EXPECT_EQ(aboveResonance, 56);
}

TEST(FerriteAtFrequency, RefusedOutsideTheMaterialsDataNamingIt) {
    struct Case {
        std::string_view part;
        double hz;
        std::string_view reason;
    };
    for (const Case c : {Case{"FT37-43", 5e3, "43 has data from 10 kHz to 3 GHz"},
                         Case{"FT37-43", 4e9, "43 has data from 10 kHz to 3 GHz"},
                         Case{"FT23-61", 5e5, "61 has data from 1 MHz to 1.8 GHz"},
                         Case{"FT240-77", kNaN, "77 has data from 10 kHz to 1.8 GHz"}}) {
        const FerriteDesign d = design(c.part, k26Awg, 10000);
        const auto e = ferriteAtFrequency(d, c.hz);
        EXPECT_FALSE(e) << c.part << " at " << c.hz;
        EXPECT_EQ(e.reason, c.reason);
        const auto driven = ferriteUnderDrive(d, c.hz, Drive::volts(1));
        EXPECT_FALSE(driven);
        EXPECT_EQ(driven.reason, c.reason);
    }
    const auto none = ferriteAtFrequency(FerriteDesign{}, 1e6);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.reason, "the part's mix is not a ferrite material of the data");
}

// The same winding at 1 MHz under drive.
//   1 V: B = 10⁸ / (4.442883 × 1e6 × 5.345225 × 0.072 cm²) = 58.4839 G,
//   5.84839 mT, 5.84839/350 = 0.0167097 of 43's Bsat.
//   0.1 A: |µ| = √(851.3550816² + 48²) = 852.70714; B = 4π·10⁻⁷ × 852.70714
//   × 5.345225 × 0.1 × √2 / 0.0207 m = 0.0391310 T = 391.310 G.
TEST(FerriteUnderDrive, FluxDensityWorkedByHand) {
    const FerriteDesign d = design("FT37-43", k26Awg, 10000);
    const double impedance = ferriteAtFrequency(d, 1e6).value->impedanceOhm;
    const auto byVolts = ferriteUnderDrive(d, 1e6, Drive::volts(1));
    ASSERT_TRUE(byVolts) << byVolts.reason;
    EXPECT_NEAR(byVolts.value->peakFluxGauss, 58.4839, 1e-3);
    EXPECT_NEAR(byVolts.value->peakFluxMilliTesla, 5.84839, 1e-4);
    EXPECT_NEAR(byVolts.value->saturationShare, 0.0167097, 1e-6);
    EXPECT_DOUBLE_EQ(byVolts.value->voltsRms, 1);
    EXPECT_DOUBLE_EQ(byVolts.value->ampsRms, 1 / impedance);
    const auto byAmps = ferriteUnderDrive(d, 1e6, Drive::amps(0.1));
    ASSERT_TRUE(byAmps) << byAmps.reason;
    EXPECT_NEAR(byAmps.value->peakFluxGauss, 391.310, 1e-2);
    EXPECT_DOUBLE_EQ(byAmps.value->voltsRms, 0.1 * impedance);
    for (const auto* driven : {&byVolts, &byAmps}) {
        EXPECT_FALSE(driven->value->coreLossMilliwatts);
        EXPECT_EQ(driven->value->coreLossMilliwatts.reason, "no published loss data under drive for ferrite 43");
    }
}

// 43's Bsat at 25 °C is 0.35 T: past 1750 G the flux is warned of. 30 V at
// 1 MHz sets up 30 × 58.4839 = 1754.5 G, 29 V 1696.0 G.
TEST(FerriteUnderDrive, WarnsPastHalfTheSaturation) {
    const FerriteDesign d = design("FT37-43", k26Awg, 10000);
    EXPECT_TRUE(ferriteUnderDrive(d, 1e6, Drive::volts(29)).value->warnings.empty());
    const auto hard = ferriteUnderDrive(d, 1e6, Drive::volts(30));
    ASSERT_TRUE(hard);
    ASSERT_EQ(hard.value->warnings.size(), 1u);
    EXPECT_EQ(hard.value->warnings[0], "peak flux 1755 G passes half of 43's saturation (1750 G at 25 °C)");
    EXPECT_GT(hard.value->saturationShare, 0.5);
}

TEST(FerriteUnderDrive, DrivesThatAreNoNumbersAreRefused) {
    const FerriteDesign d = design("FT37-43", k26Awg, 10000);
    for (const double v : {0.0, -1.0, kNaN, kInf, -kInf})
        for (const Drive drive : {Drive::volts(v), Drive::amps(v)}) {
            const auto e = ferriteUnderDrive(d, 1e6, drive);
            EXPECT_FALSE(e) << v;
            EXPECT_EQ(e.reason, "the drive must be a finite number above 0");
        }
}

// Frequencies spread evenly in log f over the material's points, both ends
// and every point's own frequency among them.
std::vector<double> sweep(const FerriteMaterial& m) {
    const double low = m.points.front().frequencyHz, high = m.points.back().frequencyHz;
    std::vector<double> hz;
    constexpr int kSteps = 40;
    for (int k = 0; k <= kSteps; ++k) hz.push_back(low * std::pow(high / low, static_cast<double>(k) / kSteps));
    hz.back() = high;
    for (const ComplexPermeabilityPoint& p : m.points) hz.push_back(p.frequencyHz);
    return hz;
}

void expectFinite(const FerriteAtFrequency& e, const std::string& where) {
    for (const double v : {e.skinEffectRatio, e.acResistanceOhm, e.coreLossResistanceOhm, e.impedanceOhm})
        ASSERT_TRUE(std::isfinite(v)) << where;
    ASSERT_GE(e.coreLossResistanceOhm, 0) << where;
    ASSERT_GT(e.impedanceOhm, 0) << where;
    ASSERT_EQ(e.q.value.has_value(), e.permeability.real > 0) << where;
    for (const Figure<double>& f : {e.inductanceNanohenry, e.reactanceOhm, e.q}) {
        if (!f) continue;
        ASSERT_TRUE(std::isfinite(*f.value) && *f.value > 0) << where;
    }
}

// Every part, gauges from 10 to 40 AWG and inductances from 100 nH to 10 mH,
// across each material's data: a design, finite figures at every frequency,
// and finite flux under faint and hard drives.
TEST(FerriteAtFrequency, EveryPartGivesFiniteFiguresAcrossItsData) {
    for (const FerritePart& p : ferriteParts()) {
        const std::vector<double> frequencies = sweep(*findFerriteMaterial(p.mix).value);
        for (const int wire : {1, k26Awg, 16})
            for (const float nh : {100.0f, 1e4f, 1e7f}) {
                const auto d = designFerrite({p, wire, nh});
                ASSERT_TRUE(d) << p.name << " " << d.reason;
                for (const double hz : frequencies) {
                    const std::string where = std::string(p.name) + " " + std::to_string(wire) + " " +
                                              std::to_string(nh) + " nH at " + std::to_string(hz) + " Hz";
                    const auto e = ferriteAtFrequency(*d.value, hz);
                    ASSERT_TRUE(e) << where << ": " << e.reason;
                    expectFinite(*e.value, where);
                    for (const Drive drive : {Drive::volts(1e-3), Drive::amps(1e-3), Drive::volts(1e3)}) {
                        const auto u = ferriteUnderDrive(*d.value, hz, drive);
                        ASSERT_TRUE(u) << where << ": " << u.reason;
                        for (const double v : {u.value->voltsRms, u.value->ampsRms, u.value->peakFluxGauss,
                                               u.value->saturationShare})
                            ASSERT_TRUE(std::isfinite(v) && v > 0) << where;
                    }
                }
            }
    }
}

}  // namespace
}  // namespace kestravo
