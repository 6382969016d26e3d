/*
 * Measures the active scene and builds from it the grid that the world's InterestGrid service
 * owns. Awake subscribes InitGrid to the registry found on the same object, and OnDestroy
 * unsubscribes and drops the grid. The manager keeps no grid of its own: lookups go through the
 * service and tolerate its absence. Results are placed in the world by the service's axis mode,
 * not by the `axisMode` field, which can change after a build.
 */
#include "net/interest/GridManager.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/math/Bounds.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "net/interest/GridVisibleChecker.h"
#include "net/interest/INetworkAssets.h"
#include "net/interest/InterestGrid.h"

namespace Porvane {
namespace {

template <class C>
void Grow(const std::vector<Engine::GameObject*>& roots, bool includeInactive, std::optional<Engine::Bounds>& bounds) {
  for (Engine::GameObject* root : roots)
    for (C* component : root->GetComponentsInChildren<C>(includeInactive)) {
      const Engine::Bounds b = component->GetBounds();
      // The first box is taken as it is. Growing from a default box at the origin would pull the
      // origin in: boxes at x 100 to 120 and 150 to 160 must give 100 to 160, not 0 to 160.
      if (bounds) bounds->Encapsulate(b);
      else bounds = b;
    }
}

// A vector of the grid's plane placed in the world.
Engine::Vector3 InWorld(EAxisMode mode, Vector2 v) {
  switch (mode) {
    case EAxisMode::XZ: return {v.x, 0, v.y};
    case EAxisMode::XY: return {v.x, v.y, 0};
  }
  return Engine::Vector3::zero;
}

}  // namespace

// Null means either no service or no grid in it. The service owns the result and InitGrid replaces
// it, so fetch it again rather than keep the pointer.
ObjectGrid* GridManager::Grid(const Engine::World& world) {
  const InterestGrid* interest = world.FindService<InterestGrid>();
  return interest ? interest->Grid() : nullptr;
}

EAxisMode GridManager::AxisMode(const Engine::World& world) {
  const InterestGrid* interest = world.FindService<InterestGrid>();
  return interest ? interest->AxisMode() : EAxisMode::XZ;
}

void GridManager::RebuildQueued(Engine::World& world) {
  if (InterestGrid* interest = world.FindService<InterestGrid>()) interest->RebuildQueued();
}

void GridManager::Awake() {
  for (Engine::Component* c : GetGameObject().GetComponents<Engine::Component>()) {
    auto* registry = dynamic_cast<INetworkAssets*>(c);
    if (!registry) continue;
    assets = c;
    // The Ref turns the callback into a no-op if the event fires after this manager is gone.
    initializedHandle_ = registry->OnInitialized().Add([self = Engine::Ref<GridManager>(this)] {
      if (self) self->InitGrid();
    });
    // Stops at the first registry, since there is one handle to remove later.
    break;
  }
}

void GridManager::OnDestroy() {
  // The cast yields null when Awake found no registry, and then there is nothing to unsubscribe.
  if (auto* registry = dynamic_cast<INetworkAssets*>(assets.Get()))
    registry->OnInitialized().Remove(initializedHandle_);
  initializedHandle_ = 0;
  if (auto* interest = GetWorld().FindService<InterestGrid>()) interest->Replace(nullptr);
}

void GridManager::InitGrid() {
  std::optional<Engine::Bounds> bounds;
  const std::vector<Engine::GameObject*> roots = GetWorld().ActiveScene().RootObjects();
  switch (generateGridMode) {
    case EGenerateGridMode::Renderer: Grow<Engine::Renderer>(roots, includeInactiveComponents, bounds); break;
    case EGenerateGridMode::Collider3D: Grow<Engine::Collider>(roots, includeInactiveComponents, bounds); break;
    case EGenerateGridMode::Collider2D: Grow<Engine::Collider2D>(roots, includeInactiveComponents, bounds); break;
  }
  // Without bounds the size is zero, which leads to the default grid below.
  const Engine::Vector3 min = bounds ? bounds->min() : Engine::Vector3::zero;
  const Engine::Vector3 size = bounds ? bounds->size() : Engine::Vector3::zero;

  Vector2 topLeft;
  float width = 0, height = 0;
  switch (axisMode) {
    case EAxisMode::XZ:
      topLeft = {min.x, min.z};
      width = size.x;
      height = size.z;
      break;
    case EAxisMode::XY:
      topLeft = {min.x, min.y};
      width = size.x;
      height = size.y;
      break;
    // Any other mode is recorded but builds nothing, so the grid in place stays.
    default: GetWorld().Service<InterestGrid>().SetAxisMode(axisMode); return;
  }

  std::unique_ptr<ObjectGrid> grid;
  // Both sides must be positive: a flat scene of size (20, 5, 0) has no height in XZ and gets the
  // default grid too.
  if (width > 0 && height > 0) {
    grid = std::make_unique<ObjectGrid>(topLeft, width, height, cellSize);
  } else {
    // Objects outside a grid still land in its border cells, so a default grid serves until the
    // scene has something to measure.
    log_.Warning("The scene has no bounds in the grid's plane; using a grid of " + std::to_string(defaultGridSize) +
                 " around the origin");
    // This constructor takes half the side: 1000 gives a radius of 500, reaching from -500 to 500
    // on both axes.
    grid = std::make_unique<ObjectGrid>(Vector2(0, 0), defaultGridSize / 2, cellSize);
  }
  InterestGrid& interest = GetWorld().Service<InterestGrid>();
  // Set before the grid goes in, so that the new grid is not in place under the previous mode.
  interest.SetAxisMode(axisMode);
  interest.Replace(std::move(grid));
}

// The axis outside the plane is 0, not the scene's lowest point: in XZ a corner (-50, 20) becomes
// (-50, 0, 20).
Engine::Vector3 GridManager::GetTopLeft() const {
  const ObjectGrid* grid = Grid(GetWorld());
  return grid ? InWorld(AxisMode(GetWorld()), grid->TopLeft()) : Engine::Vector3::zero;
}

Engine::Vector3 GridManager::GetCellSize() const {
  const ObjectGrid* grid = Grid(GetWorld());
  return grid ? InWorld(AxisMode(GetWorld()), grid->CellSize()) : Engine::Vector3::zero;
}

// Relative to the corner, so add GetTopLeft for a world position. Indices are not checked against
// the grid's size; with cells of 100 in XZ, (2, 3) gives (200, 0, 300).
Engine::Vector3 GridManager::GetOffsets(int32_t x, int32_t y) const {
  const ObjectGrid* grid = Grid(GetWorld());
  if (!grid) return Engine::Vector3::zero;
  const Vector2 cell = grid->CellSize();
  return InWorld(AxisMode(GetWorld()), {cell.x * static_cast<float>(x), cell.y * static_cast<float>(y)});
}

}  // namespace Porvane
