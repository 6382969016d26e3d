/*
 * Checks 4x4 transforms by comparing them with the same result reached another way: a matrix times
 * its inverse against identity, transformed points against quaternion and vector arithmetic, and
 * products against TRS. The first two tests share a table of poses and a tolerance derived from
 * each pose, because float error depends on position and scale. Projection and look-at matrices
 * are checked on points whose images can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.h"
#include "engine/core/math/Matrix4x4.h"

namespace Engine {
namespace {

struct Pose {
  Vector3 position, euler, scale;
};

// Float keeps about 7 digits: a far, small object's inverse holds large translations, so
// tolerances grow with distance over scale.
float Tolerance(const Pose& p) {
  // Inverting divides by the scale, so the smallest axis dominates the error. Absolute values keep
  // the mirrored pose, with a scale of -1, from giving a negative result.
  const float minScale = std::fmin(std::fabs(p.scale.x), std::fmin(std::fabs(p.scale.y), std::fabs(p.scale.z)));
  // The far pose lies about 4131 units out at scale 0.1, which allows 1e-5 + 2e-7 * 41308, about
  // 0.0083. The pose at the origin stays near 1e-5.
  return 1e-5f + 2e-7f * (1.0f + p.position.magnitude() / minScale);
}

const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},           {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
    {{-10, 0.5f, 7}, {0, 200, 0}, {2, 3, 0.5f}}, {{1000, -250, 4000}, {89, 10, -20}, {0.1f, 0.1f, 0.1f}},
    {{0, 5, 0}, {270, 0, 90}, {-1, 1, 1}},  // mirrored
};

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
  for (const Pose& p : kPoses) {
    SCOPED_TRACE(testing::PrintToString(p.position) + " " + testing::PrintToString(p.euler));
    const Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
    const Matrix4x4 product = m * m.inverse();
    for (int32_t row = 0; row < 4; ++row) {
      for (int32_t col = 0; col < 4; ++col) {
        // Translation ends up in the last column, so the wider tolerance applies there. In the
        // other columns scale and inverse scale cancel, and the tight limit holds for every pose.
        const float tolerance = col == 3 ? Tolerance(p) : 1e-5f;
        EXPECT_NEAR(product(row, col), Matrix4x4::identity(row, col), tolerance) << row << "," << col;
      }
    }
  }
  // A zero scale flattens y and cannot be undone; the inverse is then the zero matrix instead of
  // infinities.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero);  // singular
  EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f);
}

TEST(Matrix4x4Test, MultiplyPointMatchesRotationScaleAndTranslation) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}, {-7, 4, 1}};
  for (const Pose& p : kPoses) {
    const Quaternion rotation = Quaternion::Euler(p.euler);
    const Matrix4x4 m = Matrix4x4::TRS(p.position, rotation, p.scale);
    for (const Vector3& v : points) {
      SCOPED_TRACE(testing::PrintToString(p.euler) + " " + testing::PrintToString(v));
      // Built without a matrix, in the order TRS must follow: scale, then rotate, then translate.
      const Vector3 expected = p.position + rotation * Vector3::Scale(p.scale, v);
      const float tolerance = 1e-6f * (1.0f + p.position.magnitude()) + 1e-5f;
      EXPECT_TRUE(Near(m.MultiplyPoint(v), expected, tolerance));
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(v), expected, tolerance));
      // Directions ignore the translation, so the position appears neither in the expected value
      // nor in the tolerance.
      EXPECT_TRUE(Near(m.MultiplyVector(v), rotation * Vector3::Scale(p.scale, v), 1e-5f));
      // Mapping back divides by the scale again, hence the tolerance that takes the scale into
      // account.
      EXPECT_TRUE(Near(m.inverse().MultiplyPoint(expected), v, Tolerance(p)));
      const Vector4 h = m * Vector4(v, 1.0f);
      EXPECT_TRUE(Near(Vector3(h), expected, tolerance));
    }
  }
}

TEST(Matrix4x4Test, ProductComposesLikeQuaternions) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 100, 5);
  // The right factor acts first in both notations: b turns the vector, then a.
  EXPECT_EQ(Matrix4x4::Rotate(a) * Matrix4x4::Rotate(b), Matrix4x4::Rotate(a * b));
  const Matrix4x4 trs = Matrix4x4::TRS(Vector3(1, 2, 3), a, Vector3(2, 2, 2));
  EXPECT_EQ(Matrix4x4::Translate(Vector3(1, 2, 3)) * Matrix4x4::Rotate(a) * Matrix4x4::Scale(Vector3(2, 2, 2)), trs);
  EXPECT_EQ(Matrix4x4::identity * trs, trs);
  EXPECT_EQ(trs.transpose().transpose(), trs);
  // Translation sits in the last column and the last row is (0, 0, 0, 1), so vectors multiply from
  // the right as columns.
  EXPECT_EQ(trs.GetColumn(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(trs.GetRow(3), Vector4(0, 0, 0, 1));
}

TEST(Matrix4x4Test, PerspectiveAndLookAt) {
  const Matrix4x4 projection = Matrix4x4::Perspective(90, 2, 1, 101);
  // The view direction is +z, and depth runs from -1 at the near plane to 1 at the far plane.
  EXPECT_TRUE(Near(projection.MultiplyPoint(Vector3(0, 0, 1)), Vector3(0, 0, -1), 1e-6f));
  EXPECT_TRUE(Near(projection.MultiplyPoint(Vector3(0, 0, 101)), Vector3(0, 0, 1), 1e-5f));
  // A 90 degree vertical field: the top edge at distance d is at height d; aspect 2 doubles width.
  EXPECT_TRUE(Near(projection.MultiplyPoint(Vector3(20, 10, 10)),
                   Vector3(1, 1, projection.MultiplyPoint(Vector3(0, 0, 10)).z), 1e-5f));

  // LookAt yields the pose of the viewer, not a view matrix: forward turns to +x and the local
  // origin lands on the eye position.
  const Matrix4x4 pose = Matrix4x4::LookAt(Vector3(0, 0, -10), Vector3(10, 0, -10));
  EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::forward), Vector3::right, 1e-6f));
  EXPECT_TRUE(Near(pose.MultiplyPoint(Vector3::zero), Vector3(0, 0, -10), 1e-6f));
  // Its inverse is the view matrix: the target lies straight ahead.
  EXPECT_TRUE(Near(pose.inverse().MultiplyPoint(Vector3(10, 0, -10)), Vector3(0, 0, 10), 1e-5f));
}

}  // namespace
}  // namespace Engine
