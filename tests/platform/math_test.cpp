/*
 * Checks the vector, quaternion and scalar math against hand-worked values and against properties
 * that must hold for whole families of input. Small helpers compare vectors by distance,
 * quaternions as rotations and angles around the circle, and print both sides on failure. The
 * first tests fix the axis and rotation conventions, and later ones build on them, for instance by
 * turning a rotation into Euler angles and back. Stepping functions are run in loops until they
 * land on the target, with the bounds checked at each step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace plat {
namespace {

std::string str(Vec3 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

std::string str(Quat q) {
  std::ostringstream out;
  out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
  return out.str();
}

::testing::AssertionResult near(Vec3 actual, Vec3 expected, float eps = 1e-5f) {
  // The tolerance bounds the length of the whole error vector, not each component. A NaN makes the
  // comparison false, so it ends as a failure.
  if (distance(actual, expected) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << str(actual) << " is not " << str(expected);
}

::testing::AssertionResult sameRotation(Quat actual, Quat expected, float eps = 1e-4f) {
  // Goes through approxEqual because q and -q are the same rotation; comparing components would
  // reject a correct result with the other sign.
  if (approxEqual(actual, expected, eps)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << str(actual) << " is not the rotation " << str(expected);
}

// Angles compared around the circle, so 359.9999 matches 0.
::testing::AssertionResult sameAngles(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
  // Each axis is compared by itself, so this is stricter than sameRotation: two different triples
  // that describe one rotation do not match here.
  bool ok = std::abs(m::deltaAngle(actual.x, expected.x)) <= eps &&
            std::abs(m::deltaAngle(actual.y, expected.y)) <= eps &&
            std::abs(m::deltaAngle(actual.z, expected.z)) <= eps;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << str(actual) << " are not the angles " << str(expected);
}

// Half open: an angle of 360 has to read back as 0.
bool inTurn(float degrees) { return degrees >= 0.0f && degrees < 360.0f; }

// Result in radians, from 0 to pi. Both arguments of atan2 grow with the two lengths, so the
// vectors need not be normalized, and the result stays accurate near 0 and pi, where an arc cosine
// of the dot product loses precision.
float angleBetween(Vec3 a, Vec3 b) { return std::atan2(cross(a, b).length(), dot(a, b)); }

// --- Axis and rotation conventions -------------------------------------------

TEST(MathVec, CrossProductFollowsTheAxes) {
  EXPECT_EQ(cross(Vec3::right(), Vec3::up()), Vec3::forward());
  EXPECT_EQ(cross(Vec3::up(), Vec3::forward()), Vec3::right());
  EXPECT_EQ(cross(Vec3::forward(), Vec3::right()), Vec3::up());
}

TEST(MathVec, NormalizedKeepsZeroAndScalesTheRest) {
  // Zero has no direction, so it comes back as it is instead of as a division by zero.
  EXPECT_EQ(Vec3::zero().normalized(), Vec3::zero());
  // The length is 5, giving 3/5 and 4/5.
  EXPECT_TRUE(near(Vec3{0, 3, 4}.normalized(), {0, 0.6f, 0.8f}));
}

TEST(MathVec, LayerMaskIgnoresLayersOutsideTheMask) {
  EXPECT_TRUE(LayerMask::all().contains(0));
  EXPECT_TRUE(LayerMask::all().contains(31));
  // Layers run from 0 to 31, so even the full mask refuses 32 and -1.
  EXPECT_FALSE(LayerMask::all().contains(32));
  EXPECT_FALSE(LayerMask::all().contains(-1));
  EXPECT_FALSE(LayerMask::none().contains(5));
  EXPECT_TRUE(LayerMask::only(5).contains(5));
  EXPECT_FALSE(LayerMask::only(5).contains(4));
}

TEST(MathVec, ColorFromBytesMapsTheFullRange) {
  // Bytes are scaled by 1/255, so 51 becomes 0.2; the alpha left out comes back as 1.
  EXPECT_EQ(Color::fromBytes(255, 0, 51), (Color{1.0f, 0.0f, 0.2f, 1.0f}));
}

// One row: the rotation built from euler, in degrees as pitch, yaw and roll, must carry input onto
// expected.
struct TurnCase {
  Vec3 euler;
  Vec3 input;
  Vec3 expected;
};

TEST(MathQuat, EulerFollowsTheAxisConventions) {
  const TurnCase cases[] = {
      {{0, 90, 0}, Vec3::forward(), Vec3::right()},  // yaw turns forward to the right
      {{0, 90, 0}, Vec3::right(), Vec3::back()},
      {{90, 0, 0}, Vec3::forward(), Vec3::down()},  // positive pitch looks down
      {{90, 0, 0}, Vec3::up(), Vec3::forward()},
      {{0, 0, 90}, Vec3::right(), Vec3::up()},  // positive roll lifts the right side
      {{0, 0, 90}, Vec3::up(), Vec3::left()},
      // The order: roll first, then pitch, then yaw, about the world axes.
      {{90, 90, 0}, Vec3::forward(), Vec3::down()},
      {{90, 0, 90}, Vec3::right(), Vec3::forward()},
      {{0, 90, 90}, Vec3::right(), Vec3::up()},
      {{90, 90, 90}, Vec3::right(), Vec3::right()},
  };
  // The rows with two turns pin the order. For {90, 90, 0}, pitch takes forward to down and yaw
  // then leaves down alone; yaw first would give right, which pitch leaves alone, and the row
  // would fail.
  for (const TurnCase& c : cases) {
    SCOPED_TRACE("euler " + str(c.euler) + " applied to " + str(c.input));
    EXPECT_TRUE(near(Quat::euler(c.euler) * c.input, c.expected));
  }
}

TEST(MathQuat, EulerComposesAngleAxisTurnsAboutWorldAxes) {
  // Three unequal angles, so swapping any two factors gives another rotation. The product reads
  // from right to left: roll, then pitch, then yaw.
  Vec3 e{25, -130, 70};
  Quat composed = Quat::angleAxis(e.y, Vec3::up()) * Quat::angleAxis(e.x, Vec3::right()) *
                  Quat::angleAxis(e.z, Vec3::forward());
  EXPECT_TRUE(sameRotation(Quat::euler(e), composed));
}

TEST(MathQuat, ComposingAppliesTheRightHandSideFirst) {
  // The same two quarter turns in both orders. Pitch first sends forward to down, on the yaw axis;
  // yaw first sends it to right, on the pitch axis. Each second turn therefore changes nothing,
  // and the results differ clearly.
  Quat yaw = Quat::angleAxis(90, Vec3::up());
  Quat pitch = Quat::angleAxis(90, Vec3::right());
  EXPECT_TRUE(near((yaw * pitch) * Vec3::forward(), yaw * (pitch * Vec3::forward())));
  EXPECT_TRUE(near((yaw * pitch) * Vec3::forward(), Vec3::down()));
  EXPECT_TRUE(near((pitch * yaw) * Vec3::forward(), Vec3::right()));
}

// The angles put in, and the equivalent ones toEuler has to choose, each from 0 up to but not
// including 360.
struct EulerCase {
  Vec3 in;
  Vec3 readBack;
};

TEST(MathQuat, EulerAnglesReadBackInOneTurn) {
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{45, 180, 270}, {45, 180, 270}},
      {{300, 359.5f, 0.5f}, {300, 359.5f, 0.5f}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{30, 400, 725}, {30, 40, 5}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, 180}, {0, 0, 180}},
      // Near the pole, but not on it: all three angles still come back.
      {{89.9f, 40, 20}, {89.9f, 40, 20}},
      {{-89.9f, 200, 300}, {270.1f, 200, 300}},
      {{89.5f, 0, 359}, {89.5f, 0, 359}},
      // Pitch past 90 is the same rotation as a smaller pitch, turned round.
      {{100, 0, 0}, {80, 180, 180}},
      {{180, 0, 0}, {0, 180, 180}},
      {{-100, 30, 10}, {280, 210, 190}},
  };
  // The last row worked through: pitch -100 goes over the pole, so it reads back as -80, which is
  // 280, while yaw and roll each gain half a turn: 30 becomes 210 and 10 becomes 190.
  for (const EulerCase& c : cases) {
    SCOPED_TRACE("euler " + str(c.in));
    Quat q = Quat::euler(c.in);
    Vec3 back = q.toEuler();
    EXPECT_TRUE(inTurn(back.x) && inTurn(back.y) && inTurn(back.z)) << str(back);
    // Wider than the helper's default, because close to the pole a rounding error in the
    // quaternion shifts yaw and roll by much more than elsewhere.
    EXPECT_TRUE(sameAngles(back, c.readBack, 0.01f));
    EXPECT_TRUE(sameRotation(Quat::euler(back), q));
  }
}

TEST(MathQuat, EulerAtThePoleGivesTheWholeTurnToYaw) {
  // Looking straight down, yaw and roll turn about the same axis: only
  // yaw - roll matters, and it reads back as yaw with no roll.
  Vec3 down = Quat::euler({90, 50, 20}).toEuler();
  // Yaw 50 minus roll 20 leaves 30. Roll is then checked for exact zero, since the pole case has
  // to set it, not compute something close.
  EXPECT_TRUE(sameAngles(down, {90, 30, 0}));
  EXPECT_EQ(down.z, 0.0f);
  // Straight up, it is yaw + roll.
  Vec3 up = Quat::euler({-90, 10, 20}).toEuler();
  EXPECT_TRUE(sameAngles(up, {270, 30, 0}));
  EXPECT_EQ(up.z, 0.0f);
}

TEST(MathQuat, EulerNearThePoleRebuildsTheSameRotation) {
  // The pitches lie on both sides of each pole and on it. The split between yaw and roll is poorly
  // determined there, so the test asks only for angles in range that rebuild the same rotation.
  const float pitches[] = {89.99f, 89.999f, 89.9999f, 90.0f,     90.0001f,
                           90.01f, -89.99f, -89.9999f, -90.0f, -90.001f};
  const Vec3 yawRoll[] = {{0, 0, 0}, {0, 37, 12}, {0, 200, 340}, {0, 359.99f, 0.01f}};
  for (float pitch : pitches) {
    for (Vec3 yr : yawRoll) {
      Vec3 in{pitch, yr.y, yr.z};
      SCOPED_TRACE("euler " + str(in));
      Quat q = Quat::euler(in);
      Vec3 back = q.toEuler();
      EXPECT_TRUE(inTurn(back.x) && inTurn(back.y) && inTurn(back.z)) << str(back);
      EXPECT_TRUE(sameRotation(Quat::euler(back), q));
    }
  }
}

TEST(MathQuat, EulerOfComposedRotationsRebuildsThem) {
  // Rotations made by composing, as a transform hierarchy does, not from
  // Euler angles.
  Quat q = Quat::identity();
  for (int i = 0; i < 50; ++i) {
    // The axis is not unit length, so angleAxis has to normalize it. Normalizing the product keeps
    // rounding errors from building up over the 50 steps.
    q = (q * Quat::angleAxis(37.0f + i, Vec3{1, 2, -0.5f + i * 0.1f})).normalized();
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_TRUE(sameRotation(Quat::euler(q.toEuler()), q));
  }
}

TEST(MathQuat, LookRotationTurnsForwardOntoTheGivenDirection) {
  // The last direction is almost straight down, nearly parallel to the up vector, where the
  // sideways axis comes from a very short cross product.
  const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, 0.5f, 3}, {0, -1, 0.001f}};
  for (Vec3 dir : directions) {
    SCOPED_TRACE("looking along " + str(dir));
    Quat q = Quat::lookRotation(dir);
    EXPECT_TRUE(near(q * Vec3::forward(), dir.normalized()));
    // The right side stays level and the up side stays up.
    EXPECT_NEAR((q * Vec3::right()).y, 0.0f, 1e-5f);
    EXPECT_GT((q * Vec3::up()).y, 0.0f);
  }
  EXPECT_TRUE(sameRotation(Quat::lookRotation(Vec3::forward()), Quat::identity()));
  // No direction to look along gives no turn.
  EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
  // Looking along the up vector itself still points forward there.
  EXPECT_TRUE(near(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up()));
  // Direction and up hint are perpendicular here, so the hint is met exactly.
  EXPECT_TRUE(near(Quat::lookRotation(Vec3::right(), Vec3::forward()) * Vec3::up(),
                   Vec3::forward()));
}

TEST(MathQuat, FromToTakesTheShortestTurn) {
  struct Case {
    Vec3 from, to;
  };
  // Opposite vectors have no single shortest axis: any perpendicular one will do. The checks
  // therefore look at where the vector lands and how far it turned, not at the quaternion itself.
  // The last row is only nearly opposite, where the cross product is tiny but not zero.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}},    {{0, 0, 1}, {0, 0, 1}},   {{0, 0, 2}, {0, 0, -5}},
      {{1, 0, 0}, {-1, 0, 0}},   {{1, 2, 3}, {-3, 1, 0.5f}}, {{0, 1, 0}, {0, -1, 0}},
      {{1, 1e-4f, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(str(c.from) + " to " + str(c.to));
    Quat q = Quat::fromTo(c.from, c.to);
    EXPECT_TRUE(near(q * c.from.normalized(), c.to.normalized(), 1e-4f));
    // Landing on the target is not enough, because an added twist about it would land there too;
    // it would also make the total angle larger than that between the vectors. Quaternion angles
    // are in degrees, hence the conversion.
    EXPECT_NEAR(angle(Quat::identity(), q), angleBetween(c.from, c.to) * m::kRad2Deg, 1e-2f);
  }
  EXPECT_EQ(Quat::fromTo(Vec3::zero(), Vec3::up()), Quat::identity());
}

TEST(MathQuat, InverseUndoesTheRotation) {
  Quat q = Quat::euler({33, -120, 48});
  Vec3 v{1, -2, 0.5f};
  EXPECT_TRUE(near(q.inverse() * (q * v), v));
  EXPECT_TRUE(sameRotation(q * q.inverse(), Quat::identity()));
  // A quaternion that is not unit length still inverts as a product.
  Quat scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
  // The length is 2, so multiplying by the conjugate alone gives (0, 0, 0, 4); dividing by the
  // squared length, 4, brings it back to the identity.
  EXPECT_TRUE(sameRotation(scaled * scaled.inverse(), Quat::identity()));
}

TEST(MathQuat, AngleAndApproxEqualTreatNegatedQuaternionsAsOne) {
  Quat q = Quat::angleAxis(70, {1, 1, 0});
  // Flipping all four signs changes nothing about the turn, since the quaternion enters twice when
  // it rotates a vector.
  Quat negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_TRUE(approxEqual(q, negated));
  EXPECT_NEAR(angle(q, negated), 0.0f, 1e-3f);
  // The default tolerance must still tell a tenth of a degree apart.
  EXPECT_FALSE(approxEqual(q, Quat::angleAxis(70.1f, {1, 1, 0})));
  EXPECT_NEAR(angle(Quat::identity(), q), 70.0f, 1e-3f);
  // The shorter way round: 270 degrees one way is 90 the other.
  EXPECT_NEAR(angle(Quat::identity(), Quat::angleAxis(270, Vec3::up())), 90.0f, 1e-3f);
  // The cosine of half this angle rounds to exactly 1 in a float, so an arc cosine would report 0
  // and miss the tolerance.
  EXPECT_NEAR(angle(Quat::identity(), Quat::angleAxis(0.01f, Vec3::up())), 0.01f, 1e-4f);
}

TEST(MathQuat, NormalizedAndAngleAxisHandleZeros) {
  // All zeros describes no rotation, and a zero axis gives nothing to turn about; both fall back
  // to the identity.
  EXPECT_EQ((Quat{0, 0, 0, 0}).normalized(), Quat::identity());
  EXPECT_EQ(Quat::angleAxis(45, Vec3::zero()), Quat::identity());
  EXPECT_TRUE(sameRotation((Quat{0, 0, 0, 3}).normalized(), Quat::identity()));
}

// --- Stepping towards a target -----------------------------------------------

TEST(MathTowards, MoveTowardsStopsExactlyOnTheTarget) {
  struct Case {
    float from, to, step, expected;
  };
  // From 9 towards 10 by 3 must stop at 10, not run on to 12; the rows from 10 down to 0 check
  // that the sign follows the target.
  const Case cases[] = {
      {0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 3, 7}, {1, 0, 3, 0}, {5, 5, 1, 5},
      {0, 10, -2, -2},  // a negative step backs away
      {10, 0, -2, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    EXPECT_FLOAT_EQ(m::moveTowards(c.from, c.to, c.step), c.expected);
  }
  // Within reach, the result is the target bit for bit.
  EXPECT_EQ(m::moveTowards(0.1f, 0.3f, 0.25f), 0.3f);

  Vec3 to{3, -4, 0};
  // The target is 5 away, so a step of 2 covers two fifths of each component.
  EXPECT_TRUE(near(m::moveTowards(Vec3::zero(), to, 2), {1.2f, -1.6f, 0}));
  EXPECT_EQ(m::moveTowards(Vec3{2.9f, -3.9f, 0}, to, 2), to);
  // Distance and step are both zero, which must not end in 0 / 0.
  EXPECT_EQ(m::moveTowards(to, to, 0), to);
}

TEST(MathTowards, RotateTowardsVectorTurnsInBoundedStepsAndLandsOnTarget) {
  struct Case {
    Vec3 from, to;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 3}},
      {{0, 2, 0}, {0, -1, 0}},  // exactly opposite
      {{1, 1, 1}, {-1, 0.5f, 2}},
      {{0, 0, 5}, {0, 0, 1}},  // same direction, only the length moves
  };
  // Each call may use both limits at once: the direction turns by up to the first while the length
  // changes by up to the second.
  const float maxRadians = 0.1f, maxLength = 0.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(str(c.from) + " towards " + str(c.to));
    Vec3 v = c.from;
    int steps = 0;
    // The comparison is exact, so a step that only creeps closer would run on; the cap turns that
    // into a failed check after the loop instead of a hang.
    while (v != c.to && steps < 1000) {
      Vec3 next = m::rotateTowards(v, c.to, maxRadians, maxLength);
      EXPECT_LE(angleBetween(v, next), maxRadians + 1e-4f);
      EXPECT_LE(std::abs(next.length() - v.length()), maxLength + 1e-4f);
      // On the arc towards the target, never past it.
      EXPECT_NEAR(angleBetween(v, next) + angleBetween(next, c.to), angleBetween(v, c.to), 1e-4f);
      // The length may only approach the target's, whether it has to grow or shrink.
      EXPECT_LE(std::abs(next.length() - c.to.length()),
                std::abs(v.length() - c.to.length()) + 1e-5f);
      v = next;
      ++steps;
    }
    EXPECT_EQ(v, c.to);
  }
  // Turning from or to zero has no direction: it moves straight instead.
  EXPECT_TRUE(near(m::rotateTowards(Vec3::zero(), {0, 0, 4}, 0.1f, 1), {0, 0, 1}));
}

TEST(MathTowards, RotateTowardsQuatTurnsInBoundedStepsAndLandsOnTarget) {
  const Quat targets[] = {Quat::euler({10, 170, -30}), Quat::angleAxis(180, Vec3::up()),
                          Quat::angleAxis(0.5f, Vec3::right())};
  for (Quat target : targets) {
    SCOPED_TRACE("towards " + str(target));
    Quat q = Quat::identity();
    int steps = 0;
    while (q != target && steps < 1000) {
      Quat next = m::rotateTowards(q, target, 7.0f);
      EXPECT_LE(angle(q, next), 7.0f + 1e-2f);
      // The two parts add up to the whole only on the shortest arc; a detour would make the sum
      // larger.
      EXPECT_NEAR(angle(q, next) + angle(next, target), angle(q, target), 2e-2f);
      q = next;
      ++steps;
    }
    EXPECT_EQ(q, target);
    // Two rotations are at most 180 degrees apart, and 180 / 7 is about 25.7, so 26 steps suffice
    // when each uses its full allowance.
    EXPECT_LE(steps, static_cast<int>(std::ceil(180.0f / 7.0f)));
  }
}

TEST(MathTowards, SlerpOfVectorsTurnsAndScalesTogether) {
  // Halfway between lengths 1 and 3 is 2. A straight blend would give (0.5, 0, 1.5), only about
  // 1.58 long.
  Vec3 mid = m::slerp(Vec3::right(), Vec3{0, 0, 3}, 0.5f);
  EXPECT_NEAR(mid.length(), 2.0f, 1e-5f);
  EXPECT_TRUE(near(mid.normalized(), Vec3{1, 0, 1}.normalized()));
  // Opposite directions still go round, not through the origin.
  Vec3 across = m::slerp(Vec3::right(), Vec3::left(), 0.5f);
  // A straight blend would be zero here. Which way round is left open: only the length and the
  // right angle are checked.
  EXPECT_NEAR(across.length(), 1.0f, 1e-5f);
  EXPECT_NEAR(dot(across, Vec3::right()), 0.0f, 1e-5f);
  // t is clamped.
  EXPECT_TRUE(near(m::slerp(Vec3::right(), Vec3::up(), 2.0f), Vec3::up()));
  EXPECT_TRUE(near(m::slerp(Vec3::right(), Vec3::up(), -1.0f), Vec3::right()));
  // Zero has no direction to turn from, so the blend runs straight: a quarter of 4 is 1.
  EXPECT_TRUE(near(m::slerp(Vec3::zero(), Vec3{0, 4, 0}, 0.25f), {0, 1, 0}));
}

TEST(MathTowards, SlerpOfRotationsTakesTheShortWay) {
  Quat a = Quat::identity();
  Quat b = Quat::angleAxis(90, Vec3::up());
  EXPECT_TRUE(sameRotation(m::slerp(a, b, 0.5f), Quat::angleAxis(45, Vec3::up())));
  // The same rotation as b with the signs flipped. Without correcting for that, the midpoint would
  // lie 135 degrees the other way instead of 45.
  Quat negatedB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(sameRotation(m::slerp(a, negatedB, 0.5f), Quat::angleAxis(45, Vec3::up())));
  EXPECT_TRUE(sameRotation(m::slerp(a, b, 1.5f), b));
  // With ends this close the usual weights are quotients of tiny sines; the result must stay
  // finite and in between.
  EXPECT_TRUE(sameRotation(m::slerp(a, Quat::angleAxis(0.01f, Vec3::up()), 0.5f),
                           Quat::angleAxis(0.005f, Vec3::up())));
}

// --- Scalars -------------------------------------------------------------------

TEST(MathScalar, RoundToIntRoundsHalvesToEven) {
  struct Case {
    float in;
    int out;
  };
  // Halves go to the even neighbour: 2.5 to 2 but 3.5 to 4, where adding a half and flooring would
  // give 3 and 4. Values beyond int stop at its limits and NaN gives 0, because a plain cast of
  // either is undefined in C++.
  const Case cases[] = {
      {59.6f, 60}, {2.5f, 2},  {3.5f, 4},   {0.5f, 0},   {1.5f, 2},       {-0.5f, 0},
      {-2.5f, -2}, {-3.5f, -4}, {2.4999f, 2}, {-7.6f, -8}, {8388607.5f, 8388608},
      {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(m::roundToInt(c.in), c.out);
  }
}

TEST(MathScalar, DeltaAngleIsTheShortestSignedTurn) {
  struct Case {
    float a, b, delta;
  };
  // Results lie above -180 and up to 180, so a half turn comes out positive from either side. From
  // 1 to 181.5 is 180.5, more than half a turn, and becomes -179.5.
  const Case cases[] = {
      {10, 30, 20},   {30, 10, -20},  {350, 10, 20}, {10, 350, -20},   {0, 180, 180},
      {180, 0, 180},  {0, -180, 180}, {720, 30, 30}, {0, 540, 180},    {-90, 90, 180},
      {1, 181.5f, -179.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " to " + std::to_string(c.b));
    EXPECT_NEAR(m::deltaAngle(c.a, c.b), c.delta, 1e-4f);
  }
}

TEST(MathScalar, RepeatWrapsIntoTheHalfOpenRange) {
  EXPECT_FLOAT_EQ(m::repeat(370, 360), 10);
  EXPECT_FLOAT_EQ(m::repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(m::repeat(720, 360), 0);
  EXPECT_FLOAT_EQ(m::repeat(2.5f, 1), 0.5f);
  // In float, 360 minus this tiny amount rounds to 360 itself, which is outside the range, so
  // simply adding the length would fail.
  float tiny = m::repeat(-1e-8f, 360);
  EXPECT_TRUE(tiny >= 0 && tiny < 360) << tiny;
  // A remainder of a negative number can be -0, which equals 0 but prints and divides differently;
  // the sign bit has to be clear.
  EXPECT_FALSE(std::signbit(m::repeat(-360, 360)));
  EXPECT_EQ(m::repeat(5, 0), 0);
}

TEST(MathScalar, LerpClampsAndHitsTheEndsExactly) {
  EXPECT_FLOAT_EQ(m::lerp(2, 4, 0.25f), 2.5f);
  EXPECT_EQ(m::lerp(2, 4, 7), 4);
  EXPECT_EQ(m::lerp(2, 4, -7), 2);
  // Computing a + (b - a) can miss b by a rounding error, so the end is compared exactly.
  EXPECT_EQ(m::lerp(0.1f, 0.7f, 1), 0.7f);
  EXPECT_FLOAT_EQ(m::lerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_TRUE(near(m::lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 2), {2, 4, 6}));

  EXPECT_FLOAT_EQ(m::inverseLerp(2, 4, 3.5f), 0.75f);
  // The range may run backwards: (3.5 - 4) / (2 - 4) is 0.25.
  EXPECT_FLOAT_EQ(m::inverseLerp(4, 2, 3.5f), 0.25f);
  EXPECT_EQ(m::inverseLerp(2, 4, 9), 1);
  // An empty range gives 0 instead of 0 / 0.
  EXPECT_EQ(m::inverseLerp(3, 3, 3), 0);

  EXPECT_EQ(m::clamp(5, 0, 3), 3);
  EXPECT_EQ(m::clamp01(-0.5f), 0);
  EXPECT_TRUE(m::approx(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(m::approx(1.0f, 1.001f));
}

TEST(MathScalar, ProjectOnPlaneDropsTheNormalComponent) {
  EXPECT_TRUE(near(m::projectOnPlane({1, 2, 3}, Vec3::up()), {1, 0, 3}));
  // The normal may have any length and either sign: the dot product -10 over the squared length 25
  // is -0.4, and -0.4 times -5 removes the 2 from y.
  EXPECT_TRUE(near(m::projectOnPlane({1, 2, 3}, {0, -5, 0}), {1, 0, 3}));
  EXPECT_TRUE(near(m::projectOnPlane({1, 1, 0}, {1, 1, 0}), Vec3::zero()));
  // A zero normal defines no plane, so nothing is removed.
  EXPECT_EQ(m::projectOnPlane({1, 2, 3}, Vec3::zero()), (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace plat
