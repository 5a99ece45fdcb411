// Component-wise near-equality of vectors for engine tests.
#pragma once

#include "engine/Objects/Vector.h"

#include <gtest/gtest.h>

namespace TesselEngine::Testing {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace TesselEngine::Testing
