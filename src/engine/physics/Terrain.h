#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace Engine {

// The texture layers painted over a terrain: per alphamap cell one weight per layer, cells row
// by row (index (y * width + x) * layers + layer).
struct TerrainData {
  int32_t alphamapWidth = 0;
  int32_t alphamapHeight = 0;
  int32_t alphamapLayers = 0;
  std::vector<float> alphamaps;

  // The weights of the cells from (x, y) over width x height, in the same layout.
  std::vector<float> GetAlphamaps(int32_t x, int32_t y, int32_t width, int32_t height) const {
    std::vector<float> out;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > alphamapWidth || y + height > alphamapHeight)
      return out;
    const auto layers = static_cast<size_t>(alphamapLayers);
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * layers);
    for (int32_t row = y; row < y + height; ++row) {
      const size_t start =
          (static_cast<size_t>(row) * static_cast<size_t>(alphamapWidth) + static_cast<size_t>(x)) * layers;
      const size_t count = static_cast<size_t>(width) * layers;
      if (start + count > alphamaps.size()) return {};
      out.insert(out.end(), alphamaps.begin() + static_cast<std::ptrdiff_t>(start),
                 alphamaps.begin() + static_cast<std::ptrdiff_t>(start + count));
    }
    return out;
  }
};

// A terrain of the scene; its data may be missing (an unassigned asset).
class Terrain : public Behaviour {
 public:
  std::shared_ptr<const TerrainData> terrainData;

  // The terrains whose objects are active and components enabled, in creation order.
  static std::vector<Terrain*> ActiveTerrains(World& world) {
    std::vector<Terrain*> out;
    for (Terrain* t : world.FindObjectsOfType<Terrain>())
      if (t->IsActiveAndEnabled()) out.push_back(t);
    return out;
  }
};

}  // namespace Engine
