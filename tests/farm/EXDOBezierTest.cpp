// The Bezier path's samples against the cubic formula, for one segment and for two.
#include "farm/Modules/Farm/Animation/EXDOBezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Modules::Farm::EXDOBezier;
using TesselEngine::Vector3;

namespace {

// Evaluates the Bernstein form one axis at a time in double and narrows only the result, so the
// reference adds next to no rounding of its own to the 1e-3 comparison. At t = 0 it gives p0; at t
// = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
Vector3 Cubic(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, double t) {
    auto axis = [t](double a, double b, double c, double d) {
        const double u = 1 - t;
        return static_cast<float>(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

} // namespace

TEST(EXDOBezier, SamplesTheCubicCurveOfEachSegment) {
    struct Case {
        const char* name;
        // Neighbouring segments share an end point, so n segments take 3n + 1 points: 4 for one, 7
        // for two.
        std::vector<Vector3> points;
        int segments;
        int perSegment;
    };
    // Segments times samples is 60 in both cases, so the single size check of 61 fits both; a new
    // case has to keep that product.
    const Case cases[] = {
        {"one segment", {{0, 0, 0}, {100, 400, 0}, {700, 900, 0}, {1000, 1800, 5}}, 1, 60},
        {"two segments", {{0, 0, 0}, {10, 50, 1}, {40, 80, 2}, {60, 60, 3}, {90, 10, 4}, {120, -30, 5}, {200, 0, 6}}, 2, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXDOBezier::BezierPath path;
        path.CreateCurve(c.points);
        EXPECT_EQ(path.segments, c.segments);
        // Fatal on a wrong size, because the loops below index up to element 60.
        ASSERT_EQ(path.pathPoints.size(), 61u) << "the start twice, then the samples of every segment";
        ExpectNear(path.pathPoints[0], c.points[0]);
        for (int s = 0; s < c.segments; ++s) {
            // Segment s uses points 3s to 3s + 3, so the second one starts at points[3], the end
            // of the first.
            const auto* p = &c.points[static_cast<size_t>(3 * s)];
            for (int k = 0; k < c.perSegment; ++k) {
                SCOPED_TRACE(testing::Message() << "segment " << s << " sample " << k);
                // The 1 skips the doubled start. With two segments, s = 1 and k = 0 reads element
                // 31, which must be points[3].
                ExpectNear(path.pathPoints[static_cast<size_t>(1 + s * c.perSegment + k)], Cubic(p[0], p[1], p[2], p[3], double(k) / c.perSegment));
            }
        }
        // The last sample is at t = 59/60 or 29/30, so it must stay visibly short of the final
        // point.
        const auto& last = c.points.back();
        const auto& end = path.pathPoints.back();
        EXPECT_GT(std::abs(end.x - last.x) + std::abs(end.y - last.y), 0.1f) << "the curve's end itself is not sampled";
    }
}

TEST(EXDOBezier, FewerThanFourPointsMakeNoCurve) {
    EXDOBezier::BezierPath path;
    path.CreateCurve({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    EXPECT_TRUE(path.pathPoints.empty());
    path.CreateCurve({});
    EXPECT_TRUE(path.pathPoints.empty());
}
