/*
 * Checks the layer, copies the agent and cell sizes into build settings and asks the world's
 * navigation mesh service for one bake during Awake. The outcome is kept for Baked().
 */
#include "entities/movers/NavMeshBakeArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/NavMesh.h"

namespace Varkendel {

void NavMeshBakeArea::Awake() {
  // Keeps the shift below within 32 bits.
  if (layer < 0 || layer > 31) {
    Engine::Log::Error("NavMeshBakeArea on '" + GetGameObject().Name() + "': layer " + std::to_string(layer) +
                       " is no layer; no mesh is baked");
    return;
  }
  Engine::NavMeshBuildSettings settings;
  settings.agentRadius = agentRadius;
  settings.agentHeight = agentHeight;
  settings.agentClimb = agentClimb;
  settings.cellSize = cellSize;
  settings.cellHeight = cellHeight;
  // A mask with one bit set: layer 19 gives 524288. The shift is unsigned so that layer 31 can use
  // the top bit.
  settings.layerMask = static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
  baked_ = GetGameObject().GetWorld().Service<Engine::NavMeshWorld>().Bake(settings);
  if (!baked_)
    Engine::Log::Error("NavMeshBakeArea on '" + GetGameObject().Name() + "': nothing walkable on layer " +
                       std::to_string(layer) + "; no mesh is baked");
}

}  // namespace Varkendel
