/*
 * Builds a strip of triangles along a line's points, two vertices per point, turned towards the
 * eye or fixed to the transform's forward axis. Each point gets a sideways direction, a width and
 * a texture coordinate, then neighbouring pairs are joined into quads.
 */
#include "engine/window/LineRibbon.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Engine {

std::shared_ptr<Mesh> LineRibbon::Build(const LineRenderer& line, const Vector3& eye) {
  std::vector<Vector3> points = line.positions;
  if (points.size() < 2) return nullptr;
  // Repeating the first point closes the ring and counts the closing segment in the length.
  if (line.loop) points.push_back(points.front());
  const size_t n = points.size();
  std::vector<float> along(n, 0.0f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (points[i] - points[i - 1]).magnitude();
  const float length = along.back();

  const bool flat = line.alignment == LineAlignment::TransformZ;
  const Vector3 facing = flat ? line.GetTransform().Forward().normalized() : Vector3::zero;
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // An end point stands in for its missing neighbour, so its tangent follows the single segment
    // there.
    const Vector3 before = points[i > 0 ? i - 1 : i], after = points[i + 1 < n ? i + 1 : i];
    Vector3 tangent = (after - before).normalized();
    if (tangent.sqrMagnitude() == 0) tangent = Vector3::forward;
    const Vector3 toEye = (eye - points[i]).normalized();
    Vector3 side = Vector3::Cross(tangent, flat ? facing : toEye);
    // Looking straight along the line: spread it sideways on the ground.
    if (side.sqrMagnitude() < 1e-8f) side = Vector3::Cross(tangent, Vector3::up);
    // Reached when the tangent is vertical as well, where the cross product with up vanishes.
    if (side.sqrMagnitude() < 1e-8f) side = Vector3::right;
    side = side.normalized();
    const float t = length > 0 ? along[i] / length : 0.0f;
    const float width = line.startWidth + (line.endWidth - line.startWidth) * t;
    Vector3 normal = Vector3::Cross(side, tangent).normalized();
    if (Vector3::Dot(normal, toEye) < 0) normal = -normal;
    float u = t;
    // Six units along the line at width 0.5 give u = 12.
    if (line.textureMode == LineTextureMode::Tile) u = width > 0 ? along[i] / width : 0.0f;
    if (line.textureMode == LineTextureMode::RepeatPerSegment) u = static_cast<float>(i);
    for (const float s : {-0.5f, 0.5f}) {
      mesh->vertices.push_back(points[i] + side * (width * s));
      mesh->normals.push_back(normal);
      mesh->uv.emplace_back(u, s + 0.5f);
    }
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    // Point i owns vertices 2i and 2i + 1, so the first quad becomes 0, 2, 1 and 1, 2, 3.
    const uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
    mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
  }
  return mesh;
}

}  // namespace Engine
