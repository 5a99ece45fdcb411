// Matrix maths that cameras and mirrors rely on.
#include "engine/Rendering/Matrix4x4.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

TEST(Matrix4x4, InverseUndoesPosesAndProjections) {
    // A pose, a perspective and an orthographic projection. The perspective one has a last row
    // unlike 0, 0, 0, 1, so a shortcut meant for poses would fail on it.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 1}),
        Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000),
        Matrix4x4::Ortho(-3, 3, -2, 2, 0.1f, 100),
    };
    for (const auto& m : matrices) {
        const Matrix4x4 product = m * m.inverse();
        // Indices 0, 5, 10 and 15 form the diagonal, whether the matrix is stored by rows or by
        // columns.
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[static_cast<size_t>(i)], i % 5 == 0 ? 1 : 0, 1e-4f) << i;
    }
    // A zero matrix has no inverse; the answer is zero, not infinities or NaN.
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    const Matrix4x4 pose = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), Vector3::one());
    // The quarter turn about y takes +z to +x, and the move then gives (1, 0, 0) + (1, 2, 3) = (2,
    // 2, 3).
    const Vector3 p = pose.MultiplyPoint3x4({0, 0, 1});
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
    EXPECT_NEAR(p.z, 3, 1e-5f);
    // A direction is turned but not moved, so the result is (1, 0, 0).
    const Vector3 d = pose.MultiplyVector({0, 0, 1});
    EXPECT_NEAR(d.x, 1, 1e-5f);
    EXPECT_NEAR(d.z, 0, 1e-5f);
}
