#pragma once

#include <memory>
#include <string_view>

#include "engine/render/MeshFilter.h"

namespace Engine {

struct HeightField;

// The built-in shapes, with faces, normals and texture coordinates. Each fits the unit box its
// collider of the same name fills: a cube of side 1, a sphere of diameter 1, a capsule and a
// cylinder 2 high and 1 across, a plane of 10 x 10 facing up (+Y). Faces wind clockwise as
// seen from outside, the front faces of the left-handed frame.
class PrimitiveMesh {
 public:
  static std::shared_ptr<const Mesh> Cube();
  static std::shared_ptr<const Mesh> Sphere(int segments = 24, int rings = 16);
  static std::shared_ptr<const Mesh> Capsule(int segments = 24, int rings = 8);
  static std::shared_ptr<const Mesh> Cylinder(int segments = 24);
  static std::shared_ptr<const Mesh> Plane(int cells = 10);
  // "Cube", "Sphere", "Capsule", "Cylinder" or "Plane"; null for another name.
  static std::shared_ptr<const Mesh> Named(std::string_view name);
  // The surface of a terrain's height grid, spanning `size.x` by `size.z` from the origin.
  static std::shared_ptr<const Mesh> Terrain(const HeightField& field);
};

}  // namespace Engine
