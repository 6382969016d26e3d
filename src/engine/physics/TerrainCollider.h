#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

// A regular grid of heights: `width` samples along x by `depth` along z, row by row
// (heights[z * width + x]), in world units before the object's scale. The grid spans `size.x`
// by `size.z` from the object's origin towards +x and +z.
struct HeightField {
  int32_t width = 0;
  int32_t depth = 0;
  std::vector<float> heights;
  Vector3 size{1, 1, 1};  // y unused

  float HeightAt(int32_t x, int32_t z) const { return heights[static_cast<size_t>(z) * width + x]; }
};

// Ground from a height field.
class TerrainCollider : public Collider {
 public:
  const HeightField& Data() const { return data_; }
  // A field needs at least 2 x 2 samples and width x depth heights; anything else is a fault.
  void SetData(HeightField data);
  // Height of the surface below a world point (the object's own height when outside the grid).
  float SampleHeight(const Vector3& worldPosition) const;
  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool onDynamicBody,
                                                btTransform& local) const override;

 private:
  HeightField data_;
  float minHeight_ = 0;
  float maxHeight_ = 0;
};

}  // namespace Engine
