// A ferrite's complex permeability between its published points: exact at
// every point, linear against log10 f between two, refused outside.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "model/ferrite_permeability.h"

namespace kestravo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

FerriteMaterial material(std::string_view name) { return *findFerriteMaterial(name).value; }

TEST(FerritePermeability, ExactAtEveryPublishedPoint) {
    for (const FerriteMaterial& m : ferriteMaterials())
        for (const ComplexPermeabilityPoint& p : m.points) {
            const auto mu = complexPermeabilityAt(m, p.frequencyHz);
            ASSERT_TRUE(mu) << m.name << " at " << p.frequencyHz;
            EXPECT_EQ(mu.value->real, p.real) << m.name << " at " << p.frequencyHz;
            EXPECT_EQ(mu.value->imaginary, p.imaginary) << m.name << " at " << p.frequencyHz;
        }
}

// Between two neighbouring rows of the data, worked by hand.
//   31 at 10 kHz: 1423.52, 10.45; at 50 kHz: 1406.98, 27.02. At 20 kHz the
//   share is log10(2)/log10(5) = 0.430677: µ′ = 1423.52 − 0.430677 × 16.54
//   = 1416.3966, µ″ = 10.45 + 0.430677 × 16.57 = 17.5863. At √(10 kHz ·
//   50 kHz) = 22.3607 kHz, halfway in log f, each is the mean of the two:
//   1415.25, 18.735.
//   43 at 1 MHz: 851.3550816, 48; at 1.040843912 MHz: 855.3857072,
//   52.24323758. At 1.02 MHz the share is log10(1.02)/log10(1.040843912)
//   = 0.494672: µ′ = 853.34892, µ″ = 50.09901.
//   67 at 789 MHz: 0.46, 15.19; at 823 MHz: 0.06, 14.75. At 800 MHz the share
//   is log10(800/789)/log10(823/789) = 0.328169: µ′ = 0.328732, µ″ = 15.045606.
TEST(FerritePermeability, BetweenPointsLinearInLogFrequency) {
    struct Case {
        std::string_view material;
        double hz, real, imaginary;
    };
    for (const Case c : {Case{"31", 2e4, 1416.3966, 17.5863}, Case{"31", std::sqrt(1e4 * 5e4), 1415.25, 18.735},
                         Case{"43", 1.02e6, 853.34892, 50.09901}, Case{"67", 8e8, 0.328732, 15.045606}}) {
        const auto mu = complexPermeabilityAt(material(c.material), c.hz);
        ASSERT_TRUE(mu) << c.material << " at " << c.hz;
        EXPECT_NEAR(mu.value->real, c.real, 1e-4) << c.material << " at " << c.hz;
        EXPECT_NEAR(mu.value->imaginary, c.imaginary, 1e-4) << c.material << " at " << c.hz;
    }
}

TEST(FerritePermeability, MagnitudeOfTheComplexPermeability) {
    EXPECT_DOUBLE_EQ((ComplexPermeability{3, 4}).magnitude(), 5);
    EXPECT_DOUBLE_EQ((ComplexPermeability{-3, 4}).magnitude(), 5);
}

// Below a material's first point and above its last there is no data; the
// refusal names the range.
TEST(FerritePermeability, RefusedOutsideTheMaterialsPoints) {
    struct Case {
        std::string_view material;
        double hz;
        std::string_view reason;
    };
    for (const Case c : {Case{"43", 9999.99, "43 has data from 10 kHz to 3 GHz"},
                         Case{"43", 3.0000001e9, "43 has data from 10 kHz to 3 GHz"},
                         Case{"43", 0, "43 has data from 10 kHz to 3 GHz"}, Case{"43", -1e6, "43 has data from 10 kHz to 3 GHz"},
                         Case{"43", kNaN, "43 has data from 10 kHz to 3 GHz"}, Case{"43", kInf, "43 has data from 10 kHz to 3 GHz"},
                         Case{"61", 999999, "61 has data from 1 MHz to 1.8 GHz"},
                         Case{"67", 8.24e8, "67 has data from 1 MHz to 823 MHz"}}) {
        const auto mu = complexPermeabilityAt(material(c.material), c.hz);
        EXPECT_FALSE(mu) << c.material << " at " << c.hz;
        EXPECT_EQ(mu.reason, c.reason);
        EXPECT_FALSE(withinPublishedPoints(material(c.material), c.hz));
    }
    for (const double hz : {1e4, 3e9}) EXPECT_TRUE(withinPublishedPoints(material("43"), hz)) << hz;
}

}  // namespace
}  // namespace kestravo
