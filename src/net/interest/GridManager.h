#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "net/interest/InterestTypes.h"

namespace Engine {
class World;
}

namespace Porvane {

// Builds the interest grid over the bounds of the loaded scene each time the networking layer
// initialises its registry. Lives on the network manager's object, next to that registry.
class GridManager : public Engine::Behaviour {
 public:
  EGenerateGridMode generateGridMode = EGenerateGridMode::Renderer;
  EAxisMode axisMode = EAxisMode::XZ;
  bool includeInactiveComponents = true;
  float cellSize = 100;
  // The side of the square grid, around the origin, that a scene without bounds gets.
  float defaultGridSize = 1000;
  // The registry whose initialised event builds the grid (an INetworkAssets), found at creation.
  Engine::Ref<Engine::Component> assets;

  // The world's grid (none before the first initialisation and after a manager is destroyed) and
  // the plane it was built in.
  static ObjectGrid* Grid(const Engine::World& world);
  static EAxisMode AxisMode(const Engine::World& world);
  // A world position in the grid's plane.
  static Vector2 InPlane(EAxisMode mode, const Engine::Vector3& p) {
    switch (mode) {
      case EAxisMode::XZ: return {p.x, p.z};
      case EAxisMode::XY: return {p.x, p.y};
    }
    return {0, 0};
  }
  // The checkers whose countdown ran out in this frame, rebuilt together (InterestGrid::
  // RebuildQueued). Runs after every frame.
  static void RebuildQueued(Engine::World& world);

  // Replaces the grid by a new, empty one over the active scene's bounds.
  void InitGrid();
  // The grid's corner, its cell size and the offset of cell (x, y) from the corner, in the world
  // plane of the grid (zero without a grid).
  Engine::Vector3 GetTopLeft() const;
  Engine::Vector3 GetCellSize() const;
  Engine::Vector3 GetOffsets(int32_t x, int32_t y) const;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("generateGridMode", generateGridMode);
    v("axisMode", axisMode);
    v("includeInactiveComponents", includeInactiveComponents);
    v("cellSize", cellSize);
    v("defaultGridSize", defaultGridSize);
  }

 private:
  Engine::Logger log_{"GridManager"};
  uint64_t initializedHandle_ = 0;
};

}  // namespace Porvane
