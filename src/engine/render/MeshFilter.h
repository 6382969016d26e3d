#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// The vertices of a shape, in the space of the object that shows it.
struct Mesh {
  std::vector<Vector3> vertices;

  // An axis-aligned unit cube centred on the origin.
  static std::shared_ptr<const Mesh> UnitCube() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i)
      mesh->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    return mesh;
  }
};

// Gives the renderer on the same object the shape it draws.
class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace Engine
