#include <gtest/gtest.h>

#include <limits>

#include "platform/Math.h"

using eng::Vec3;

TEST(MathMoveTowards, StepsStraightAndLandsExactlyWithinTheStep) {
  struct Case {
    Vec3 from, to;
    float step;
    Vec3 expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{0, 0, 0}, {3, 4, 0}, 1.f, {0.6f, 0.8f, 0}},      // part of the way
      {{0, 0, 0}, {3, 4, 0}, 5.f, {3, 4, 0}},            // exactly the distance
      {{0.1f, 0.2f, 0.3f}, {3, 4, 5}, 99.f, {3, 4, 5}},  // beyond: lands exactly
      {{1, 1, 1}, {1, 1, 1}, 0.f, {1, 1, 1}},            // already there
      {{0, 0, 0}, {0, 0, 2}, 0.f, {0, 0, 0}},            // no step
      {{0, 0, 0}, {0, 0, 2}, inf, {0, 0, 0}},            // non-finite step: stays
  };
  for (const Case& c : cases) {
    const Vec3 got = Vec3::MoveTowards(c.from, c.to, c.step);
    EXPECT_NEAR(got.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(got.z, c.expected.z, 1e-6f);
  }
  EXPECT_EQ(Vec3::MoveTowards({0.1f, 0.2f, 0.3f}, {3, 4, 5}, 99.f), (Vec3{3, 4, 5}));
}
