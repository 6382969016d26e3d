/*
 * Builds the visible road and finish band from the track's left and right limit lines when the
 * component starts. The limit points are lifted slightly, joined pair by pair into a strip mesh,
 * and the mesh is placed on a child object with a texture or plain colour. The finish band goes
 * through the same two steps with only two pairs of points. The track manager must have filled its
 * lists before this start runs, as they are read only once.
 */
#include "systems/racing/RaceRoad.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Racing {

namespace {

// The caller must keep `count` within the line's size. Empty references are skipped, so the result
// can be shorter than `count`; Start compares the sizes to detect that.
std::vector<Engine::Vector3> Positions(const TransformList& line, size_t count, float rise) {
  std::vector<Engine::Vector3> out;
  out.reserve(count);
  for (size_t k = 0; k < count; ++k) {
    if (!line[k]) continue;
    const Engine::Vector3 p = line[k]->Position();
    out.push_back({p.x, p.y + rise, p.z});
  }
  return out;
}

}  // namespace

std::shared_ptr<Engine::Mesh> RaceRoad::Strip(const std::vector<Engine::Vector3>& left,
                                              const std::vector<Engine::Vector3>& right, float metresPerTile) {
  const size_t count = std::min(left.size(), right.size());
  if (count < 2) return nullptr;
  auto mesh = std::make_shared<Engine::Mesh>();
  float along = 0;
  for (size_t k = 0; k < count; ++k) {
    // Length is measured along the middle of the strip, so both edges share one v and the texture
    // does not skew in bends. With 20 metres per tile, a pair 10 m along gets v 0.5.
    if (k > 0) along += Engine::Vector3::Distance((left[k] + right[k]) * 0.5f, (left[k - 1] + right[k - 1]) * 0.5f);
    const float v = metresPerTile > 0 ? along / metresPerTile : 0;
    mesh->vertices.insert(mesh->vertices.end(), {left[k], right[k]});
    mesh->normals.insert(mesh->normals.end(), {Engine::Vector3::up, Engine::Vector3::up});
    mesh->uv.insert(mesh->uv.end(), {Engine::Vector2(0, v), Engine::Vector2(1, v)});
  }
  for (uint32_t k = 0; k + 1 < count; ++k) {
    // Each pair added two vertices, left then right, so pair k sits at 2k and 2k + 1. For k = 0
    // the triangles are 0, 2, 3 and 0, 3, 1.
    const uint32_t backLeft = 2 * k, backRight = backLeft + 1, frontLeft = backLeft + 2, frontRight = backLeft + 3;
    // Clockwise seen from above: back left, front left, front right, back right.
    mesh->triangles.insert(mesh->triangles.end(), {backLeft, frontLeft, frontRight, backLeft, frontRight, backRight});
  }
  return mesh;
}

Engine::GameObject* RaceRoad::Piece(Engine::Transform& parent, const char* name, std::shared_ptr<Engine::Mesh> mesh,
                                    std::string_view texture, const Engine::Color& color) {
  Engine::GameObject* go = Engine::GameObject::Create(parent.GetGameObject().GetWorld(), name);
  go->GetTransform().SetParent(&parent, false);
  go->SetLayer(kTerrainLayer);
  // The mesh is built in world coordinates; the piece keeps its points where they are.
  Engine::Transform& t = go->GetTransform();
  // The caller's mesh is changed in place and must hold at least one vertex, since the bounds
  // below start from the first. The conversion has to follow the parenting, and the bounds have to
  // follow the conversion because the renderer takes them in local space.
  for (Engine::Vector3& v : mesh->vertices) v = t.InverseTransformPoint(v);
  Engine::Vector3 low = mesh->vertices.front(), high = low;
  for (const Engine::Vector3& v : mesh->vertices) {
    low = Engine::Vector3::Min(low, v);
    high = Engine::Vector3::Max(high, v);
  }
  go->AddComponent<Engine::MeshFilter>()->sharedMesh = std::move(mesh);
  auto* renderer = go->AddComponent<Engine::Renderer>();
  renderer->texture = std::string(texture);
  renderer->color = color;
  renderer->localBounds = Engine::Bounds((low + high) * 0.5f, high - low);
  return go;
}

void RaceRoad::Start() {
  const RaceManager* manager = GetGameObject().GetComponent<RaceManager>();
  const WayPointsManager* track = manager ? manager->pelkwpManager.Get() : nullptr;
  if (!track) return;
  const size_t count = std::min({track->waypoints.size(), track->waypointsLeft.size(), track->waypointsRight.size()});
  const std::vector<Engine::Vector3> left = Positions(track->waypointsLeft, count, kSurfaceRise);
  const std::vector<Engine::Vector3> right = Positions(track->waypointsRight, count, kSurfaceRise);
  if (std::shared_ptr<Engine::Mesh> road = Strip(left, right, kMetresPerTile))
    _surface = Piece(GetTransform(), "RoadSurface", std::move(road), kRoadTexture, Engine::Color{1, 1, 1, 1});
  // The finish: a band across the road at the second-to-last racing-line point.
  if (count < 3 || left.size() != count || right.size() != count) return;
  const size_t finish = count - 2;
  const Engine::Vector3 ahead = (left[finish + 1] + right[finish + 1] - left[finish] - right[finish]) * 0.5f;
  const Engine::Vector3 half = ahead.normalized() * (kFinishDepth * 0.5f);
  // The points already carry the 0.03 surface rise, so only the remaining 0.02 is added to put the
  // band 0.05 above the limit lines.
  const Engine::Vector3 lift{0, kFinishRise - kSurfaceRise, 0};
  const std::vector<Engine::Vector3> bandLeft{left[finish] - half + lift, left[finish] + half + lift};
  const std::vector<Engine::Vector3> bandRight{right[finish] - half + lift, right[finish] + half + lift};
  if (std::shared_ptr<Engine::Mesh> band = Strip(bandLeft, bandRight, 0))
    _finish = Piece(GetTransform(), "FinishLine", std::move(band), {}, Engine::Color{0.95f, 0.95f, 0.95f, 1});
}

}  // namespace GameAssets::Scripts::Racing
