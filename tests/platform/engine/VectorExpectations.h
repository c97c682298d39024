/*
 * Compares vectors one coordinate at a time with a small tolerance, so a failure names the
 * coordinate that is off.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace engine::test_support {

constexpr float kTolerance = 1e-4f;

// Each coordinate within kTolerance.
inline void ExpectNear(const Vector3& expected, const Vector3& actual) {
    EXPECT_NEAR(expected.x, actual.x, kTolerance);
    EXPECT_NEAR(expected.y, actual.y, kTolerance);
    EXPECT_NEAR(expected.z, actual.z, kTolerance);
}

}  // namespace engine::test_support
