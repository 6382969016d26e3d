/*
 * Turns a grid of heights into a Bullet collision shape, a height lookup and a triangle list.
 * SetData checks and stores the grid with its height range, then reports the change through
 * ShapeChanged. The other methods read that stored grid and share one cell layout and one
 * diagonal, so their surfaces agree.
 */
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"

namespace Engine {

using detail::ToBt;

void TerrainCollider::SetData(HeightField data) {
  // All checks run before anything is stored, so a throw leaves the old field in place. The
  // negated size tests also reject NaN.
  if (data.width < 2 || data.depth < 2 ||
      data.heights.size() != static_cast<size_t>(data.width) * static_cast<size_t>(data.depth) || !(data.size.x > 0) ||
      !(data.size.z > 0))
    throw std::invalid_argument("HeightField: needs at least 2 x 2 samples, width x depth heights and a positive size");
  for (float h : data.heights)
    if (!std::isfinite(h)) throw std::invalid_argument("HeightField: heights must be finite");
  data_ = std::move(data);
  // Reads data_, since data has been moved from. The grid is not empty here, so both iterators can
  // be dereferenced.
  const auto [lo, hi] = std::minmax_element(data_.heights.begin(), data_.heights.end());
  minHeight_ = *lo;
  maxHeight_ = *hi;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(const Vector3& scale, bool, btTransform& local) const {
  local.setIdentity();
  if (data_.heights.empty()) return std::make_unique<btEmptyShape>();
  // Bullet keeps the pointer and does not copy the heights, so data_.heights must outlive the
  // shape.
  auto shape = std::make_unique<btHeightfieldTerrainShape>(data_.width, data_.depth, data_.heights.data(), minHeight_,
                                                           maxHeight_, 1, false);
  // There is one cell fewer than samples: 5 samples over 8 units make cells 2 wide.
  const float cellX = data_.size.x / static_cast<float>(data_.width - 1);
  const float cellZ = data_.size.z / static_cast<float>(data_.depth - 1);
  shape->setLocalScaling(btVector3(cellX * std::fabs(scale.x), std::fabs(scale.y), cellZ * std::fabs(scale.z)));
  // Bullet centres the field on its box; the grid starts at the object's origin.
  local.setOrigin(
      ToBt(Vector3::Scale(Vector3{data_.size.x * 0.5f, (minHeight_ + maxHeight_) * 0.5f, data_.size.z * 0.5f}, scale)));
  return shape;
}

float TerrainCollider::SampleHeight(const Vector3& worldPosition) const {
  const Transform& t = GetTransform();
  if (data_.heights.empty()) return t.Position().y;
  const Vector3 p = t.InverseTransformPoint(worldPosition);
  const float gx = p.x / data_.size.x * static_cast<float>(data_.width - 1);
  const float gz = p.z / data_.size.z * static_cast<float>(data_.depth - 1);
  // Written so that NaN coordinates also count as outside, before the casts to integers below.
  if (!(gx >= 0) || !(gz >= 0) || gx > static_cast<float>(data_.width - 1) || gz > static_cast<float>(data_.depth - 1))
    return t.Position().y;
  // A point on the far edge belongs to the last cell: with 5 samples, gx = 4 gives x = 3 and fx =
  // 1, so x + 1 stays in range.
  const int32_t x = std::min(static_cast<int32_t>(gx), data_.width - 2);
  const int32_t z = std::min(static_cast<int32_t>(gz), data_.depth - 2);
  const float fx = gx - static_cast<float>(x), fz = gz - static_cast<float>(z);
  // With corners h00 = 0, h10 = 2, h01 = 4 and h11 = 10, the point (0.25, 0.5) lies in the first
  // triangle at 0.5 + 2 = 2.5, and (0.75, 0.5) in the second at 10 - 1.5 - 4 = 4.5.
  const float h00 = data_.HeightAt(x, z), h10 = data_.HeightAt(x + 1, z);
  const float h01 = data_.HeightAt(x, z + 1), h11 = data_.HeightAt(x + 1, z + 1);
  // Same split of each cell as the collision shape: along the (x+1, z)-(x, z+1) diagonal.
  const float h =
      fx + fz <= 1 ? h00 + fx * (h10 - h00) + fz * (h01 - h00) : h11 + (1 - fx) * (h01 - h11) + (1 - fz) * (h10 - h11);
  // Back through the transform, so that the object's scale and position count in the result.
  return t.TransformPoint(Vector3{p.x, h, p.z}).y;
}

void TerrainCollider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const {
  if (data_.heights.empty()) return;
  const Transform& t = GetTransform();
  // The lists may already hold other geometry, so the new indices start after the existing
  // vertices.
  const auto base = static_cast<int32_t>(vertices.size());
  const float cellX = data_.size.x / static_cast<float>(data_.width - 1);
  const float cellZ = data_.size.z / static_cast<float>(data_.depth - 1);
  for (int32_t z = 0; z < data_.depth; ++z)
    for (int32_t x = 0; x < data_.width; ++x)
      vertices.push_back(
          t.TransformPoint({static_cast<float>(x) * cellX, data_.HeightAt(x, z), static_cast<float>(z) * cellZ}));
  auto at = [&](int32_t x, int32_t z) { return base + z * data_.width + x; };
  // Two triangles per cell, wound so that the cross product of their edges points to local +y. A 3
  // x 3 grid adds 9 vertices and 24 indices.
  for (int32_t z = 0; z + 1 < data_.depth; ++z)
    for (int32_t x = 0; x + 1 < data_.width; ++x)
      indices.insert(indices.end(),
                     {at(x, z), at(x, z + 1), at(x + 1, z), at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
}

}  // namespace Engine
