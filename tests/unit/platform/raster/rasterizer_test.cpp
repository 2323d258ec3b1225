// The rasterizer on a bare surface: lines, boxes, arcs with aspect, fills.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/raster/surface.h"

namespace pf = kestravo::platform;

namespace {

using Pixel = std::pair<int, int>;

std::set<Pixel> pixelsOf(const pf::Surface& s, int colour) {
    std::set<Pixel> out;
    for (int y = 0; y < pf::kScreenHeight; ++y)
        for (int x = 0; x < pf::kScreenWidth; ++x)
            if (s.at(x, y) == colour) out.insert({x, y});
    return out;
}

// Every pixel of the set can be reached from any other through 8-neighbours.
bool eightConnected(const std::set<Pixel>& px) {
    if (px.empty()) return true;
    std::set<Pixel> seen{*px.begin()};
    std::vector<Pixel> todo{*px.begin()};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                Pixel n{x + dx, y + dy};
                if (px.count(n) && !seen.count(n)) {
                    seen.insert(n);
                    todo.push_back(n);
                }
            }
    }
    return seen.size() == px.size();
}

}  // namespace

struct LineCase {
    const char* octant;
    int x1, y1, x2, y2;
};

class LineOctants : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineOctants, IncludesBothEndsAndOnePixelPerStepOfTheLongerAxis) {
    const auto c = GetParam();
    pf::Surface s;
    pf::drawLine(s, c.x1, c.y1, c.x2, c.y2, 14);
    const auto px = pixelsOf(s, 14);
    EXPECT_TRUE(px.count({c.x1, c.y1})) << c.octant;
    EXPECT_TRUE(px.count({c.x2, c.y2})) << c.octant;
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(static_cast<int>(px.size()), steps + 1) << c.octant;
    EXPECT_TRUE(eightConnected(px)) << c.octant;
    // Every pixel lies within half a pixel of the ideal line (measured along the minor axis).
    for (auto [x, y] : px) {
        if (steps == 0) break;
        const double t = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1)
                             ? (x - c.x1) / double(c.x2 - c.x1)
                             : (y - c.y1) / double(c.y2 - c.y1);
        const double ix = c.x1 + t * (c.x2 - c.x1), iy = c.y1 + t * (c.y2 - c.y1);
        EXPECT_LE(std::max(std::abs(ix - x), std::abs(iy - y)), 0.5 + 1e-9) << c.octant << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EightOctants, LineOctants,
    ::testing::Values(LineCase{"ENE", 100, 100, 130, 110}, LineCase{"NNE", 100, 100, 110, 70},
                      LineCase{"NNW", 100, 100, 90, 70}, LineCase{"WNW", 100, 100, 70, 90},
                      LineCase{"WSW", 100, 100, 70, 110}, LineCase{"SSW", 100, 100, 90, 130},
                      LineCase{"SSE", 100, 100, 110, 130}, LineCase{"ESE", 100, 100, 130, 110},
                      LineCase{"horizontal", 10, 5, 20, 5}, LineCase{"vertical", 5, 10, 5, 20},
                      LineCase{"single_point", 7, 7, 7, 7}),
    [](const auto& info) { return std::string(info.param.octant); });

TEST(Lines, OffScreenPartsAreClipped) {
    pf::Surface s;
    pf::drawLine(s, 0, 0, -25, 15, 3);
    EXPECT_EQ(pixelsOf(s, 3), (std::set<Pixel>{{0, 0}}));
}

TEST(Boxes, OutlineAndFilledBoxCoverTheirCorners) {
    pf::Surface s;
    pf::drawBox(s, 15, 55, 60, 385, 9);
    EXPECT_EQ(s.at(15, 55), 9);
    EXPECT_EQ(s.at(60, 385), 9);
    EXPECT_EQ(s.at(16, 56), 0);
    EXPECT_EQ(pixelsOf(s, 9).size(), static_cast<std::size_t>(2 * 46 + 2 * 329));
    pf::fillBox(s, 2, 3, 4, 5, 7);
    EXPECT_EQ(pixelsOf(s, 7).size(), 9u);
}

struct ArcCase {
    const char* name;
    float r, start, end, aspect;
};

class Arcs : public ::testing::TestWithParam<ArcCase> {};

// The ideal point of an arc at angle a, y growing downwards on the screen.
static std::pair<double, double> idealPoint(const ArcCase& c, double a, double cx, double cy) {
    const double rx = c.aspect > 1 ? c.r / c.aspect : c.r;
    const double ry = c.aspect > 1 ? c.r : c.r * c.aspect;
    return {cx + rx * std::cos(a), cy - ry * std::sin(a)};
}

TEST_P(Arcs, RunConnectedFromStartToEndAlongTheEllipse) {
    const auto c = GetParam();
    const float cx = 320, cy = 240;
    pf::Surface s;
    pf::drawArc(s, cx, cy, c.r, 12, c.start, c.end, c.aspect);
    const auto px = pixelsOf(s, 12);
    ASSERT_FALSE(px.empty());
    EXPECT_TRUE(eightConnected(px)) << c.name;
    for (float a : {c.start, c.end}) {
        auto [ix, iy] = idealPoint(c, a, cx, cy);
        EXPECT_TRUE(px.count({static_cast<int>(std::lround(ix)), static_cast<int>(std::lround(iy))}))
            << c.name << " misses its end at angle " << a;
    }
    // The sweep: anticlockwise from start to end, through 0 when end < start.
    const double sweepEnd = c.end < c.start ? c.end + 6.283185307179586 : c.end;
    const double mid = (c.start + sweepEnd) / 2;
    auto [mx, my] = idealPoint(c, mid, cx, cy);
    EXPECT_TRUE(px.count({static_cast<int>(std::lround(mx)), static_cast<int>(std::lround(my))})) << c.name;
    // Nothing strays off the ellipse by more than a pixel.
    const double rx = c.aspect > 1 ? c.r / c.aspect : c.r, ry = c.aspect > 1 ? c.r : c.r * c.aspect;
    for (auto [x, y] : px) {
        double best = 1e9;
        for (int k = 0; k <= 3600; ++k) {
            const double a = k * 6.283185307179586 / 3600;
            best = std::min(best, std::hypot(cx + rx * std::cos(a) - x, cy - ry * std::sin(a) - y));
        }
        EXPECT_LE(best, 1.0) << c.name << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AspectsAndRanges, Arcs,
    ::testing::Values(ArcCase{"quarter", 20, 0.0f, 1.5708f, 1.0f},
                      ArcCase{"corner_through_zero", 9, 6.28f, 1.6f, 1.0f},
                      ArcCase{"wide_through_zero", 15, 5.5f, 0.8f, 1.7f},
                      ArcCase{"tall_C", 25, 1.3f, 4.9f, 1.6f},
                      ArcCase{"flat_winding", 18, 4.4f, 0.6f, 0.3f},
                      ArcCase{"winding", 14, 5.7f, 3.5f, 0.55f},
                      ArcCase{"lower_corner", 9, 4.6f, 6.28f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ellipses, AspectSetsWhichRadiusIsR) {
    struct Case {
        float r, aspect;
        int halfWidth, halfHeight;
    };
    for (const Case c : {Case{25, 1.6f, 16, 25}, Case{15, 1.7f, 9, 15}, Case{20, 1.0f, 20, 20},
                         Case{18, 0.3f, 18, 5}, Case{14, 0.55f, 14, 8}}) {
        pf::Surface s;
        pf::drawEllipse(s, 100, 100, c.r, 5, c.aspect);
        int minX = 999, maxX = -1, minY = 999, maxY = -1;
        for (auto [x, y] : pixelsOf(s, 5)) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_EQ(maxX - 100, c.halfWidth) << c.r << "/" << c.aspect;
        EXPECT_EQ(100 - minX, c.halfWidth) << c.r << "/" << c.aspect;
        EXPECT_EQ(maxY - 100, c.halfHeight) << c.r << "/" << c.aspect;
        EXPECT_EQ(100 - minY, c.halfHeight) << c.r << "/" << c.aspect;
    }
}

TEST(Fills, RoundedRectangleOfCornerArcsFillsOnlyItsInside) {
    // A rounded rectangle of four radius-9 corner arcs joined by straight
    // sides, as the side view of a core is drawn.
    const int X = 370, Y = 378, K = 9;
    pf::Surface s;
    pf::drawArc(s, X - 148, Y - 39, 9, K, 1.5f, 3.22f, 1);
    pf::drawArc(s, X - 148, Y + 39, 9, K, 3.11f, 4.6f, 1);
    pf::drawArc(s, X - 122, Y - 39, 9, K, 6.28f, 1.6f, 1);
    pf::drawArc(s, X - 122, Y + 39, 9, K, 4.6f, 6.28f, 1);
    pf::drawLine(s, X - 157, Y + 40, X - 157, Y - 40, K);
    pf::drawLine(s, X - 113, Y + 40, X - 113, Y - 40, K);
    pf::drawLine(s, X - 149, Y - 48, X - 121, Y - 48, K);
    pf::drawLine(s, X - 149, Y + 48, X - 121, Y + 48, K);
    pf::floodFill(s, X - 132, Y, K, K);
    for (int y = 0; y < pf::kScreenHeight; ++y)
        for (int x = 0; x < pf::kScreenWidth; ++x) {
            const bool inside = x >= X - 157 && x <= X - 113 && y >= Y - 48 && y <= Y + 48;
            if (!inside) {
                ASSERT_EQ(s.at(x, y), 0) << "leak at " << x << "," << y;
            }
        }
    EXPECT_EQ(s.at(X - 132, Y - 47), K);
    EXPECT_EQ(s.at(X - 156, Y), K);
    EXPECT_EQ(s.at(X - 157, Y - 48), 0);  // the rounded corner stays outside
}

TEST(Fills, SeedOnTheBorderColourChangesNothing) {
    pf::Surface s;
    pf::drawBox(s, 10, 10, 20, 20, 4);
    const auto before = s.pixels;
    pf::floodFill(s, 10, 15, 2, 4);
    EXPECT_EQ(s.pixels, before);
}

TEST(Fills, StopAtTheBorderColourOnlyAndPassOtherColours) {
    pf::Surface s;
    pf::drawBox(s, 10, 10, 30, 30, 4);
    pf::drawLine(s, 11, 20, 29, 20, 7);  // another colour inside does not stop the fill
    pf::floodFill(s, 15, 15, 2, 4);
    EXPECT_EQ(s.at(15, 25), 2);
    EXPECT_EQ(s.at(20, 20), 2);
    EXPECT_EQ(s.at(9, 9), 0);
    EXPECT_EQ(s.at(10, 10), 4);
}

TEST(Fills, EightConnectedDiagonalHoldsAFourConnectedFill) {
    pf::Surface s;
    for (int i = 0; i < 40; ++i) s.put(100 + i, 100 + i, 6);  // a pure diagonal
    pf::drawLine(s, 100, 100, 139, 100, 6);
    pf::drawLine(s, 139, 100, 139, 139, 6);
    pf::floodFill(s, 135, 105, 6, 6);
    EXPECT_EQ(s.at(105, 130), 0);
    EXPECT_EQ(s.at(130, 105), 6);
}
