#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// A shape in the space of the object that shows it. `triangles` holds three vertex indices per
// triangle; `normals`, `uv` and `colors`, when given, have one entry per vertex (a vertex's colour
// tints the material's, so a mesh of several colours is drawn by one renderer).
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;

  // An axis-aligned unit cube centred on the origin: its eight corners, without faces.
  static std::shared_ptr<const Mesh> UnitCube() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i)
      mesh->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    return mesh;
  }
};

// Gives the renderer on the same object the shape it draws: `sharedMesh` when set, else the
// shape named by `mesh` ("Cube", "Sphere", "Capsule", "Cylinder", "Plane", or the path of an OBJ
// file under the content folder).
class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
  std::string mesh;

  template <class V>
  void Fields(V& v) {
    v("mesh", mesh);
  }
};

}  // namespace Engine
