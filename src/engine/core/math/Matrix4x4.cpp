/*
 * Builds, combines and inverts 4x4 transforms for column vectors. Rotate and LookAt both go
 * through TRS, so the quaternion-to-matrix formula exists in one place. The determinant and the
 * inverse share one cofactor routine that works in double and is narrowed to float only at the
 * end. Element access through (row, col) is bounds-checked, while the cofactor code indexes the
 * column-major array directly.
 */
#include "engine/core/math/Matrix4x4.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

// Cofactors of the matrix (double precision: inverting TRS matrices with large translations
// in float loses digits the result needs). Returns the determinant.
double Cofactors(const Matrix4x4& a, std::array<double, 16>& inv) {
  std::array<double, 16> m{};
  for (size_t i = 0; i < 16; ++i) m[i] = a.m[i];
  // inv receives the cofactors already transposed (the adjugate) in the same column-major layout
  // as m, so dividing it by the determinant gives the inverse with no further transpose.
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] -
           m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] +
           m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] -
           m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] +
            m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
            m[8] * m[2] * m[5];
  // Column 0 of m times row 0 of the adjugate; any other matching pair would give the same
  // determinant.
  return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

}  // namespace

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector3 v = MultiplyPoint3x4(p);
  // The bottom row of a TRS matrix is 0, 0, 0, 1, so w is 1 and the division changes nothing. For
  // a Perspective matrix w is p.z, so a point at depth 2 has its x and y halved.
  const float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
  return v / w;
}

float Matrix4x4::determinant() const {
  std::array<double, 16> inv{};
  return static_cast<float>(Cofactors(*this, inv));
}

Matrix4x4 Matrix4x4::inverse() const {
  std::array<double, 16> inv{};
  const double det = Cofactors(*this, inv);
  Matrix4x4 result;
  // result is still all zero here. The test uses the double value, so a uniform scale of 1e-16
  // (determinant 1e-48) can be inverted although determinant() rounds it to 0.
  if (det == 0.0 || !std::isfinite(det)) return result;
  for (size_t i = 0; i < 16; ++i) result.m[i] = static_cast<float>(inv[i] / det);
  return result;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 result;
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 4; ++col) result(col, row) = (*this)(row, col);
  }
  return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 result = identity;
  // Only the last column changes, so directions passed to MultiplyVector are unaffected.
  result.SetColumn(3, Vector4(v, 1.0f));
  return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
  Matrix4x4 result;
  result(0, 0) = v.x;
  result(1, 1) = v.y;
  result(2, 2) = v.z;
  // Keeps w at 1 for points; the default matrix is all zero, so without this line MultiplyPoint
  // would divide by 0.
  result(3, 3) = 1.0f;
  return result;
}

// rotation must be of unit length, since it is not normalised here: a quaternion with y = 2 and
// the rest 0 would give right.x = 1 - 2 * 4 = -7 instead of -1. For 90 degrees about y, yy and wy
// are both 0.5, so right becomes (0, 0, -1) and forward (1, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const Quaternion& q = rotation;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Columns are the images of the scaled axes.
  const Vector3 right{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
  const Vector3 up{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
  const Vector3 forward{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
  // Scaling whole columns stretches the object along its own axes, before the rotation. The axis
  // columns have w = 0 and the position has w = 1, which keeps the matrix affine.
  return {Vector4(right * scale.x, 0.0f), Vector4(up * scale.y, 0.0f), Vector4(forward * scale.z, 0.0f),
          Vector4(position, 1.0f)};
}

// aspect must not be 0 and zNear must differ from zFar, as both are used in divisors. With near 1
// and far 3 the depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives 3 / 3 = 1, and z =
// 2 gives 0.5, so depth is not linear in z.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  const float depth = zFar - zNear;
  Matrix4x4 result;
  result(0, 0) = f / aspect;
  result(1, 1) = f;
  result(2, 2) = (zFar + zNear) / depth;
  result(2, 3) = -2.0f * zFar * zNear / depth;
  // Copies the view-space z into w for the later perspective divide; it is positive because the
  // camera looks along +z.
  result(3, 2) = 1.0f;
  return result;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  // When from equals to, the direction is zero and LookRotation gives identity, leaving a plain
  // translation.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// The product applies b first, then a, so the order of the operands matters. Sums go into a
// separate result, which keeps m = m * n correct.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 result;
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int32_t k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      result(row, col) = sum;
    }
  }
  return result;
}

// Unlike MultiplyPoint this does not divide by w; the caller gets the raw homogeneous result.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return {Vector4::Dot(a.GetRow(0), v), Vector4::Dot(a.GetRow(1), v), Vector4::Dot(a.GetRow(2), v),
          Vector4::Dot(a.GetRow(3), v)};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int32_t i = 0; i < 4; ++i) {
    if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
  }
  return true;
}

}  // namespace Engine
