/*
 * Builds Bullet shapes for boxes, spheres and capsules from their stored settings. Setters store
 * the value as given and call ShapeChanged; limits are applied only when CreateShape reads it. The
 * object's scale is baked into the dimensions and into the local offset of the centre. A negative
 * scale therefore mirrors the centre, while sizes use absolute values and are kept from reaching
 * zero by kMinExtent.
 */
#include "engine/physics/PrimitiveColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsInternal.h"

namespace Engine {

using detail::ToBt;

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
constexpr float kMinExtent = 1e-4f;

}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

// Size (2,0,1) at scale (1,1,-3) gives half extents (1, 0.0001, 1.5), and the margin becomes half
// the thinnest one, 0.00005.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale, bool, btTransform& local) const {
  Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
  half = Vector3::Max(half, Vector3{kMinExtent, kMinExtent, kMinExtent});
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet keeps the margin inside the box but rounds its edges by it: keep it small.
  const float thinnest = std::min({half.x, half.y, half.z});
  box->setMargin(std::min(0.01f, thinnest * 0.5f));
  local.setIdentity();
  local.setOrigin(ToBt(Vector3::Scale(center_, scale)));
  return box;
}

// Bits 0, 1 and 2 of the index choose the positive x, y and z side, so corner 5 is (0.5,-0.5,0.5)
// before sizing. AppendBox receives the corners in this order. The minimum extent is not applied
// here, so a flat box stays flat.
void BoxCollider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const {
  const Transform& t = GetTransform();
  Vector3 c[8];
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    c[i] = t.TransformPoint(center_ + Vector3::Scale(corner, size_));
  }
  detail::AppendBox(c, vertices, indices);
}

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

// Radius 0.5 at scale (1,-3,2) gives 1.5.
std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale, bool, btTransform& local) const {
  const float s = std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
  local.setIdentity();
  local.setOrigin(ToBt(Vector3::Scale(center_, scale)));
  return std::make_unique<btSphereShape>(std::max(kMinExtent, std::fabs(radius_) * s));
}

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale, bool, btTransform& local) const {
  local.setIdentity();
  local.setOrigin(ToBt(Vector3::Scale(center_, scale)));
  float radiusScale = 1, heightScale = 1;
  // A capsule's cross-section is round, so the larger of the two scales across the axis sets the
  // radius, and the scale along the axis sets the height.
  switch (direction_) {
    case CapsuleDirection::X:
      radiusScale = MaxAbs(scale.y, scale.z);
      heightScale = std::fabs(scale.x);
      break;
    case CapsuleDirection::Y:
      radiusScale = MaxAbs(scale.x, scale.z);
      heightScale = std::fabs(scale.y);
      break;
    case CapsuleDirection::Z:
      radiusScale = MaxAbs(scale.x, scale.y);
      heightScale = std::fabs(scale.z);
      break;
  }
  const float r = std::max(kMinExtent, std::fabs(radius_) * radiusScale);
  // Bullet's height leaves out the caps. Radius 0.5 and height 2, scaled by 2 along the axis only,
  // give 4 - 1 = 3. A height below the diameter gives 0, which is a sphere.
  const float cylinder = std::max(0.0f, std::fabs(height_) * heightScale - 2 * r);
  // Bullet's plain capsule lies along Y, so that case leaves the switch for the return below.
  switch (direction_) {
    case CapsuleDirection::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case CapsuleDirection::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    case CapsuleDirection::Y: break;
  }
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace Engine
