/*
 * Builds the built-in shapes and the terrain surface as indexed triangle meshes. Round shapes
 * sweep a profile around the Y axis, the cylinder closes its ends with discs, and the cube, plane
 * and terrain place their vertices directly. Vertices are appended first and triangles then refer
 * to them by index, so the loops that fill a grid and those that join it must agree on the row
 * length. Corner order decides which side is the front, and each builder keeps it clockwise from
 * outside.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <cstdint>

#include "engine/core/math/Mathf.h"
#include "engine/physics/TerrainCollider.h"

namespace Engine {

namespace {

// Grows the three lists together, so one index reads a vertex's position, normal and texture
// coordinate. Returns the new vertex's index for building triangles.
uint32_t Add(Mesh& mesh, const Vector3& position, const Vector3& normal, const Vector2& uv) {
  mesh.vertices.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uv.push_back(uv);
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// Splits a-b-c-d along the diagonal a-c. The corners must go round the face clockwise as seen from
// its front; swapping b and d turns the face over.
void Quad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

// A surface of revolution around Y: `profile(ring)` gives the radius and height of ring
// `ring` (0 at the bottom) and the normal's slope there.
template <class Profile>
void Revolve(Mesh& mesh, int segments, int rings, Profile profile) {
  // Indices count from the vertices already in the mesh, so a surface can be appended after
  // another one.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // Both loops include their last value: 24 segments and 16 rings give 25 x 17 = 425 vertices. The
  // last column repeats the first one's positions with u = 1 instead of 0, so the texture does not
  // run backwards across the seam. Both counts are divisors and must be at least 1.
  for (int r = 0; r <= rings; ++r) {
    float radius = 0, height = 0, normalY = 0, normalR = 0;
    profile(r, radius, height, normalR, normalY);
    for (int s = 0; s <= segments; ++s) {
      const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2 * Mathf::PI;
      const float cx = std::cos(angle), cz = std::sin(angle);
      Add(mesh, {cx * radius, height, cz * radius}, Vector3(cx * normalR, normalY, cz * normalR).normalized(),
          {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // With 24 segments the stride is 25, so vertex 3 of ring 2 is first + 53 and the one above
      // it first + 78. Where a ring shrinks to a pole, one triangle of each quad has no area.
      const uint32_t a = first + r * stride + s;
      Quad(mesh, a, a + stride, a + stride + 1, a + 1);
    }
}

// A fan around a centre vertex, with segments + 1 vertices on a rim of radius 0.5. It adds its own
// rim instead of sharing the side wall's, because the normals differ there and the edge must stay
// sharp.
void Disc(Mesh& mesh, int segments, float height, float normalY) {
  const uint32_t centre = Add(mesh, {0, height, 0}, {0, normalY, 0}, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2 * Mathf::PI;
    Add(mesh, {std::cos(angle) * 0.5f, height, std::sin(angle) * 0.5f}, {0, normalY, 0},
        {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f});
  }
  // Clockwise as seen from the side the disc faces, as every face here is.
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
    if (normalY < 0) {
      mesh.triangles.insert(mesh.triangles.end(), {centre, centre + 1 + s, centre + 2 + s});
    } else {
      mesh.triangles.insert(mesh.triangles.end(), {centre, centre + 2 + s, centre + 1 + s});
    }
}

}  // namespace

// Each face has four vertices of its own, 24 in all, since a corner shared by three faces could
// not hold three flat normals.
std::shared_ptr<const Mesh> PrimitiveMesh::Cube() {
  auto mesh = std::make_shared<Mesh>();
  const Vector3 normals[6] = {Vector3::right, Vector3::left,    Vector3::up,
                              Vector3::down,  Vector3::forward, Vector3::back};
  for (const Vector3& n : normals) {
    // Two axes across the face, both perpendicular to its normal.
    const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::right : Vector3::up;
    // With v = n x u, the cross product u x v gives n again, so the same corner order faces
    // outward on all six sides. For n = right, u is up and v is forward.
    const Vector3 v = Vector3::Cross(n, u);
    const Vector3 c = n * 0.5f;
    const uint32_t a = Add(*mesh, c - u * 0.5f - v * 0.5f, n, {0, 0});
    Add(*mesh, c + u * 0.5f - v * 0.5f, n, {1, 0});
    Add(*mesh, c + u * 0.5f + v * 0.5f, n, {1, 1});
    Add(*mesh, c - u * 0.5f + v * 0.5f, n, {0, 1});
    Quad(*mesh, a, a + 1, a + 2, a + 3);
  }
  return mesh;
}

// The angle runs from the bottom pole to the top one. With 16 rings, ring 8 is at half of PI:
// radius 0.5, height 0, normal straight out.
std::shared_ptr<const Mesh> PrimitiveMesh::Sphere(int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  Revolve(*mesh, segments, rings, [rings](int r, float& radius, float& height, float& nr, float& ny) {
    const float phi = static_cast<float>(r) / static_cast<float>(rings) * Mathf::PI;  // 0 at the bottom
    radius = std::sin(phi) * 0.5f;
    height = -std::cos(phi) * 0.5f;
    nr = std::sin(phi);
    ny = -std::cos(phi);
  });
  return mesh;
}

std::shared_ptr<const Mesh> PrimitiveMesh::Capsule(int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  // Two half spheres of radius 0.5 joined by a cylinder of height 1: rings for the lower cap,
  // then rings for the upper one, the straight part between the two middle rings.
  const int total = 2 * rings + 1;
  // Both middle rings use the same angle. With rings = 8, ring 8 has k = 8 and height -0.5, and
  // ring 9 has k = 8 again and height 0.5; the quads between them form the straight wall. The last
  // ring, 17, has k = 16 and ends at height 1.
  Revolve(*mesh, segments, total, [rings](int r, float& radius, float& height, float& nr, float& ny) {
    const bool upper = r > rings;
    const int k = upper ? r - 1 : r;
    const float phi = static_cast<float>(k) / static_cast<float>(2 * rings) * Mathf::PI;
    radius = std::sin(phi) * 0.5f;
    height = -std::cos(phi) * 0.5f + (upper ? 0.5f : -0.5f);
    nr = std::sin(phi);
    ny = -std::cos(phi);
  });
  return mesh;
}

// The side is a single band between two rings with purely radial normals, and the two discs add
// the ends at the same heights, -1 and 1.
std::shared_ptr<const Mesh> PrimitiveMesh::Cylinder(int segments) {
  auto mesh = std::make_shared<Mesh>();
  Revolve(*mesh, segments, 1, [](int r, float& radius, float& height, float& nr, float& ny) {
    radius = 0.5f;
    height = r == 0 ? -1.0f : 1.0f;
    nr = 1;
    ny = 0;
  });
  Disc(*mesh, segments, -1, -1);
  Disc(*mesh, segments, 1, 1);
  return mesh;
}

// A grid of (cells + 1) squared vertices centred on the origin: 10 cells give 121 vertices and 200
// triangles. `cells` is a divisor and must be at least 1.
std::shared_ptr<const Mesh> PrimitiveMesh::Plane(int cells) {
  auto mesh = std::make_shared<Mesh>();
  const auto n = static_cast<uint32_t>(cells);
  for (uint32_t z = 0; z <= n; ++z)
    for (uint32_t x = 0; x <= n; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(n), v = static_cast<float>(z) / static_cast<float>(n);
      Add(*mesh, {(u - 0.5f) * 10, 0, (v - 0.5f) * 10}, Vector3::up, {u, v});
    }
  for (uint32_t z = 0; z < n; ++z)
    for (uint32_t x = 0; x < n; ++x) {
      const uint32_t a = z * (n + 1) + x;
      Quad(*mesh, a, a + n + 1, a + n + 2, a + 1);
    }
  return mesh;
}

// Names match exactly, including case, and each call builds a new mesh with the default detail.
std::shared_ptr<const Mesh> PrimitiveMesh::Named(std::string_view name) {
  if (name == "Cube") return Cube();
  if (name == "Sphere") return Sphere();
  if (name == "Capsule") return Capsule();
  if (name == "Cylinder") return Cylinder();
  if (name == "Plane") return Plane();
  return nullptr;
}

// A grid too small for one cell, or with fewer heights than width x depth, gives an empty mesh,
// not null. Normals lean away from rising ground: with dx = 1 and heights growing by 1 per sample
// along x, the x part is -2 / 2 = -1, giving (-1, 1, 0) before normalizing.
std::shared_ptr<const Mesh> PrimitiveMesh::Terrain(const HeightField& field) {
  auto mesh = std::make_shared<Mesh>();
  if (field.width < 2 || field.depth < 2 ||
      field.heights.size() < static_cast<size_t>(field.width) * static_cast<size_t>(field.depth))
    return mesh;
  const float dx = field.size.x / static_cast<float>(field.width - 1);
  const float dz = field.size.z / static_cast<float>(field.depth - 1);
  // Samples on the border have no neighbour on one side, so the border sample itself is read in
  // its place.
  auto at = [&](int32_t x, int32_t z) {
    return field.HeightAt(Mathf::Clamp(x, 0, field.width - 1), Mathf::Clamp(z, 0, field.depth - 1));
  };
  for (int32_t z = 0; z < field.depth; ++z)
    for (int32_t x = 0; x < field.width; ++x) {
      // The normal from the slopes to the neighbouring samples.
      const Vector3 normal =
          Vector3((at(x - 1, z) - at(x + 1, z)) / (2 * dx), 1, (at(x, z - 1) - at(x, z + 1)) / (2 * dz)).normalized();
      Add(*mesh, {static_cast<float>(x) * dx, field.HeightAt(x, z), static_cast<float>(z) * dz}, normal,
          {static_cast<float>(x) / static_cast<float>(field.width - 1),
           static_cast<float>(z) / static_cast<float>(field.depth - 1)});
    }
  const auto w = static_cast<uint32_t>(field.width);
  for (uint32_t z = 0; z + 1 < static_cast<uint32_t>(field.depth); ++z)
    for (uint32_t x = 0; x + 1 < w; ++x) {
      const uint32_t a = z * w + x;
      Quad(*mesh, a, a + w, a + w + 1, a + 1);
    }
  return mesh;
}

}  // namespace Engine
