/*
 * Checks a cluster's height data on waking and hands it to a terrain collider; bad data is logged
 * and adds none.
 */
#include "systems/openworld/ClusterTerrain.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/TerrainCollider.h"

namespace GameAssets::Scripts::Managers {

void ClusterTerrain::Awake() {
  // Negative counts become 0 before the cast, which would otherwise wrap to a huge number.
  const auto count = static_cast<size_t>(samples > 0 ? samples : 0);
  // For example, 3 samples need exactly 9 heights. A NaN size fails these comparisons too.
  bool valid = samples >= 2 && heights.size() == count * count && size.x > 0 && size.z > 0;
  for (float h : heights) valid = valid && std::isfinite(h);
  if (!valid) {
    Engine::Log::Error("ClusterTerrain on '" + GetGameObject().Name() + "': " + std::to_string(heights.size()) +
                       " heights for " + std::to_string(samples) + " x " + std::to_string(samples) + " samples over " +
                       std::to_string(size.x) + " x " + std::to_string(size.z) +
                       " m is no height field; the cluster has no ground");
    return;
  }
  Engine::HeightField field;
  field.width = samples;
  field.depth = samples;
  field.heights = heights;
  field.size = size;
  Engine::TerrainCollider* collider = GetGameObject().GetComponent<Engine::TerrainCollider>();
  // A collider already on the object is reused, so its settings stay.
  if (!collider) collider = GetGameObject().AddComponent<Engine::TerrainCollider>();
  collider->SetData(std::move(field));
}

}  // namespace GameAssets::Scripts::Managers
