#include "engine/render/SpriteQuad.h"

#include <array>

#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

std::shared_ptr<const Mesh> Build(bool flipX, bool flipY) {
  auto mesh = std::make_shared<Mesh>();
  // Corners from the lower left, counter-clockwise seen from the camera; v runs up the picture as
  // on every drawn mesh.
  const std::array<Vector2, 4> corners{Vector2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (const Vector2& c : corners) {
    const float u = c.x + 0.5f, v = c.y + 0.5f;
    mesh->vertices.push_back({c.x, c.y, 0});
    mesh->normals.push_back(Vector3::back);
    mesh->uv.push_back({flipX ? 1 - u : u, flipY ? 1 - v : v});
  }
  // Clockwise from the front (the camera's side), as every mesh of the engine.
  mesh->triangles = {0, 3, 2, 0, 2, 1};
  return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> SpriteQuad::Of(bool flipX, bool flipY) {
  static const std::array<std::shared_ptr<const Mesh>, 4> quads{Build(false, false), Build(true, false),
                                                                Build(false, true), Build(true, true)};
  return quads[(flipX ? 1 : 0) + (flipY ? 2 : 0)];
}

std::shared_ptr<const Mesh> SpriteQuad::Of(const SpriteRenderer& sprite) {
  if (sprite.sprite.empty()) return nullptr;
  return Of(sprite.flipX, sprite.flipY);
}

}  // namespace Engine
