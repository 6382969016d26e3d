#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace Engine {

// A 4x4 matrix acting on column vectors (M * v), stored column-major as OpenGL expects:
// element (row, col) is m[col * 4 + row].
struct Matrix4x4 {
  float m[16] = {};

  // All zero.
  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
  }

  static const Matrix4x4 zero;
  static const Matrix4x4 identity;

  constexpr float operator()(int32_t row, int32_t col) const { return m[Index(row, col)]; }
  constexpr float& operator()(int32_t row, int32_t col) { return m[Index(row, col)]; }
  constexpr Vector4 GetColumn(int32_t i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
  constexpr Vector4 GetRow(int32_t i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
  constexpr void SetColumn(int32_t i, const Vector4& v) {
    (*this)(0, i) = v.x;
    (*this)(1, i) = v.y;
    (*this)(2, i) = v.z;
    (*this)(3, i) = v.w;
  }
  constexpr void SetRow(int32_t i, const Vector4& v) {
    (*this)(i, 0) = v.x;
    (*this)(i, 1) = v.y;
    (*this)(i, 2) = v.z;
    (*this)(i, 3) = v.w;
  }

  // Full projective transform of a point (divides by the resulting w).
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine transform of a point (ignores the bottom row): faster, for TRS matrices.
  constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
            (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
            (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
  }
  // Transforms a direction: no translation.
  constexpr Vector3 MultiplyVector(const Vector3& v) const {
    return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
            (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
            (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
  }

  float determinant() const;
  // The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
  static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }
  static Matrix4x4 Translate(const Vector3& v);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& v);
  // Scale, then rotate, then translate: TRS(p, r, s).MultiplyPoint(v) == p + r * Scale(s, v).
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // Projection from view space (the camera's local space: x right, y up, looking along +z) to
  // OpenGL clip space; fieldOfView is vertical, in degrees; near maps to -1 and far to +1.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  // The pose (local-to-world) of an object at `from` looking at `to`; its inverse is a view matrix.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up);

 private:
  static constexpr int32_t Index(int32_t row, int32_t col) {
    if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Matrix4x4 index out of range");
    return col * 4 + row;
  }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{Vector4{1.0f, 0.0f, 0.0f, 0.0f}, Vector4{0.0f, 1.0f, 0.0f, 0.0f},
                                               Vector4{0.0f, 0.0f, 1.0f, 0.0f}, Vector4{0.0f, 0.0f, 0.0f, 1.0f}};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Approximate, column by column as Vector4 ==.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace Engine
