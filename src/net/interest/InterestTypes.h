#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/net/NetTypes.h"
#include "net/grid/DynamicGrid2D.h"

namespace Engine {
class NetworkIdentity;
}

namespace Porvane {

// Which components give the scene's bounds.
#define PORVANE_GENERATE_GRID_MODE_VALUES(X) X(Renderer, 0) X(Collider3D, 1) X(Collider2D, 2)
enum class EGenerateGridMode : uint8_t { PORVANE_GENERATE_GRID_MODE_VALUES(ENGINE_ENUM_VALUE) };

// Which plane of the world the grid lies in: XZ (grid y is world z) for 3D maps, XY for 2D maps.
#define PORVANE_AXIS_MODE_VALUES(X) X(XZ, 0) X(XY, 1)
enum class EAxisMode : uint8_t { PORVANE_AXIS_MODE_VALUES(ENGINE_ENUM_VALUE) };

// Networked objects that have an owner connection, under their object ids, each at a point.
using ObjectGrid = DynamicGrid2D<uint32_t, Engine::Ref<Engine::NetworkIdentity>>;

// The owner of an owned object that a rebuild found within range, and whether that connection
// was ready when the frame's rebuilds began.
struct NearOwner {
  Engine::ConnectionId connection = Engine::kNoConnection;
  bool ready = false;

  bool operator==(const NearOwner&) const = default;
};

}  // namespace Porvane

ENGINE_ENUM_NAMES(Porvane::EGenerateGridMode, PORVANE_GENERATE_GRID_MODE_VALUES);
ENGINE_ENUM_NAMES(Porvane::EAxisMode, PORVANE_AXIS_MODE_VALUES);
#undef PORVANE_GENERATE_GRID_MODE_VALUES
#undef PORVANE_AXIS_MODE_VALUES
